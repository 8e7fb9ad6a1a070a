#include "MethodViewResources.h"

#include <algorithm>
#include <string>

#include "DialogTemplate.h"
#include "MessageBox.h"
#include "MethodViewContent.h"
#include "MethodViewIds.h"

namespace orv::pt {
namespace {

using Kind = ControlKind;

constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX;
constexpr DWORD kValue = WS_VISIBLE | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD kList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;

constexpr int kMargin = 7;
constexpr int kRowStep = 15;
constexpr int kRowHeight = 12;
constexpr int kGap = 4;
constexpr int kValueWidth = 76;
constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 14;
constexpr int kTabRow = 16;

// Width in dialog units of a text in the language in force: a half-width
// character about 4, a full-width one about 8.
int TextWidth(const std::string& utf8) {
  int width = 0;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    width += length >= 3 ? 8 : 4;
    i += length;
  }
  return width;
}

std::string Text(const char* english, const char* japanese) {
  return english ? ByLanguage(english, japanese ? japanese : english) : std::string();
}

// --- The PT-83/PT-42 panes: rows of label, value, unit and button --------------------

struct Columns {
  int label = 60;
  int unit = 16;
};

Columns ColumnsOf(const MethodViewPane& pane) {
  Columns c;
  for (const MethodViewRow& row : pane.rows) {
    c.label = std::max(c.label, TextWidth(Text(row.label, row.labelJa)) + 6);
    if (row.unit) c.unit = std::max(c.unit, TextWidth(row.unit) + 4);
  }
  return c;
}

int PaneWidth(const MethodViewPane& pane) {
  const Columns c = ColumnsOf(pane);
  return kMargin + c.label + kGap + kValueWidth + kGap + c.unit + kGap + kButtonWidth + kMargin;
}

int PaneHeight(const MethodViewPane& pane) {
  return kMargin + static_cast<int>(pane.rows.size()) * kRowStep + kMargin;
}

// The rows from y on.
void AddRows(const MethodViewPane& pane, int y, std::vector<DialogItem>& items) {
  const Columns c = ColumnsOf(pane);
  const int valueX = kMargin + c.label + kGap;
  const int unitX = valueX + kValueWidth + kGap;
  const int buttonX = unitX + c.unit + kGap;
  for (const MethodViewRow& row : pane.rows) {
    if (row.label) {
      items.push_back({Kind::Static, MethodRowLabelId(row), Text(row.label, row.labelJa), kMargin, y, c.label,
                       kRowHeight, kLabel});
    }
    if (row.valueId != 0) {
      items.push_back({Kind::Edit, row.valueId, "", valueX, y, kValueWidth, kRowHeight, kValue});
    }
    if (row.unitKind != MethodUnit::None) {
      items.push_back({Kind::Static, MethodRowUnitId(row), row.unit, unitX, y, c.unit, kRowHeight, kLabel});
    }
    if (row.buttonId != 0) {
      const std::string text = row.button ? Text(row.button, row.buttonJa) : ByLanguage("Details", "詳細");
      // A button without a value stands in the value's place.
      const bool alone = row.valueId == 0;
      const int width = alone && !row.label ? kValueWidth : kButtonWidth;
      items.push_back({Kind::Button, row.buttonId, text, alone ? valueX : buttonX, y - 1, width, kButtonHeight,
                       kButton});
    }
    y += kRowStep;
  }
}

// The size every page of the method dialog is made for.
struct PageSize {
  int cx = 0;
  int cy = 0;
};

PageSize MethodPageSize() {
  PageSize size{200, 120};
  for (const MethodViewPane& pane : MethodViewPanes()) {
    if (pane.caption) continue;  // the dialogs
    size.cx = std::max(size.cx, PaneWidth(pane));
    size.cy = std::max(size.cy, PaneHeight(pane));
  }
  return size;
}

DialogTemplate PageTemplate(const MethodViewPane& pane) {
  const PageSize size = MethodPageSize();
  DialogTemplate t;
  t.cx = size.cx;
  t.cy = size.cy;
  t.style = WS_CHILD;
  if (pane.templateId == IDD_METHOD_PREDOSE) {
    t.items.push_back({Kind::ListView, IDC_PREDOSE_LIST, "", kMargin, kMargin, size.cx - 2 * kMargin,
                       size.cy - 2 * kMargin - 4, WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                                      LVS_SHOWSELALWAYS});
  } else {
    AddRows(pane, kMargin, t.items);
  }
  return t;
}

DialogTemplate DetailTemplate(const MethodViewPane& pane) {
  DialogTemplate t;
  t.caption = Text(pane.caption, pane.captionJa);
  t.cx = std::max(PaneWidth(pane), TextWidth(t.caption) + 60);
  AddRows(pane, kMargin, t.items);
  const int y = PaneHeight(pane);
  t.items.push_back({Kind::Button, IDOK, "OK", t.cx - kMargin - 50, y, 50, kButtonHeight,
                     kButton | BS_DEFPUSHBUTTON});
  t.cy = y + kButtonHeight + kMargin;
  return t;
}

DialogTemplate MethodViewTemplate() {
  const MethodViewPane& top = *FindMethodViewPane(IDD_METHOD_VIEW);
  const PageSize page = MethodPageSize();
  DialogTemplate t;
  t.caption = Text(top.caption, top.captionJa);
  const int tabWidth = page.cx + 4;
  const int tabHeight = kTabRow + page.cy + 4;
  t.cx = tabWidth + 2 * kMargin;
  // The method name may be long: its edit takes the dialog's width.
  const Columns c = ColumnsOf(top);
  int y = kMargin;
  for (const MethodViewRow& row : top.rows) {
    t.items.push_back(
        {Kind::Static, MethodRowLabelId(row), Text(row.label, row.labelJa), kMargin, y, c.label, kRowHeight, kLabel});
    const int width = row.valueId == IDC_METHOD_NAME ? t.cx - 2 * kMargin - c.label - kGap : 110;
    t.items.push_back({Kind::Edit, row.valueId, "", kMargin + c.label + kGap, y, width, kRowHeight, kValue});
    y += kRowStep;
  }
  y += 4;
  t.items.push_back({Kind::Tab, IDC_METHOD_TAB, "", kMargin, y, tabWidth, tabHeight, WS_VISIBLE | WS_TABSTOP});
  y += tabHeight + kGap + 2;
  t.items.push_back({Kind::Button, IDOK, "OK", t.cx - kMargin - 50, y, 50, kButtonHeight, kButton | BS_DEFPUSHBUTTON});
  t.cy = y + kButtonHeight + kMargin;
  return t;
}

// --- The PT-95 sheet's pages and the pre-dose dialog -----------------------------------

// Places rows of label, control and unit in a column.
struct Column {
  std::vector<DialogItem>& items;
  int x;
  int y;
  int labelWidth;
  int controlWidth = 70;

  int ControlX() const { return x + labelWidth + kGap; }
  int UnitX() const { return ControlX() + controlWidth + kGap; }
  void Label(int id, const char* english, const char* japanese) {
    items.push_back({Kind::Static, id, ByLanguage(english, japanese), x, y, labelWidth, kRowHeight, kLabel});
  }
  void Unit(int id, const char* english, const char* japanese) {
    items.push_back({Kind::Static, id, ByLanguage(english, japanese), UnitX(), y, 30, kRowHeight, kLabel});
  }
  void Edit(int labelId, const char* english, const char* japanese, int id) {
    Label(labelId, english, japanese);
    items.push_back({Kind::Edit, id, "", ControlX(), y, controlWidth, kRowHeight, kValue});
  }
  void EditUnit(int labelId, const char* english, const char* japanese, int id, int unitId, const char* unit,
                const char* unitJa) {
    Edit(labelId, english, japanese, id);
    Unit(unitId, unit, unitJa);
    y += kRowStep;
  }
  void EditRow(int labelId, const char* english, const char* japanese, int id) {
    Edit(labelId, english, japanese, id);
    y += kRowStep;
  }
  void ListRow(int labelId, const char* english, const char* japanese, int id) {
    Label(labelId, english, japanese);
    items.push_back({Kind::ComboBox, id, "", ControlX(), y - 1, controlWidth, 100, kList});
    y += kRowStep;
  }
  void Check(int id, const char* english, const char* japanese, int width) {
    items.push_back({Kind::Button, id, ByLanguage(english, japanese), x, y, width, kRowHeight, kCheck});
    y += kRowStep;
  }
};

DialogTemplate PT9xTitrTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Titration / Dose", "滴定 / 定量注入");
  t.cx = 372;
  std::vector<DialogItem>& items = t.items;
  Column left{items, kMargin, kMargin, 66};
  left.Check(IDC_P9T_TITR_CHECK, "Titration parameter", "滴定パラメータ", 150);
  left.ListRow(2171, "Titration Mode ", "滴定モード", IDC_P9T_MODE);
  left.ListRow(IDC_P9T_FORM_LABEL, "Titration Form", "滴定形式", IDC_P9T_FORM);
  left.ListRow(IDC_P9T_BLANK_LABEL, "Blanck Mode", "ブランクモード", IDC_P9T_BLANK);
  left.EditRow(2841, "Burette No.", "ビュレットNo.", IDC_P9T_BURETTE);
  left.ListRow(2843, "Unit File Name", "ユニットファイル名", IDC_P9T_UNIT_FILE);
  left.ListRow(2844, "Channel/Unit", "チャンネル/単位", IDC_P9T_DETECTOR);
  left.EditUnit(2845, "Max. volume ", "最大滴定量", IDC_P9T_MAX_VOLUME, 3845, "mL", "mL");
  left.EditUnit(2846, "Wait Time", "待ち時間", IDC_P9T_WAIT_TIME, 3846, "sec", "秒");
  left.ListRow(2105, "Direction", "滴定方向", IDC_P9T_DIRECTION);
  items.push_back({Kind::Button, IDC_P9T_AFTER, ByLanguage("After Titr.", "滴定後"), kMargin, left.y, 60, kRowHeight,
                   kCheck});
  items.push_back({Kind::Static, IDC_P9T_METHOD_NO_LABEL, ByLanguage("Method No.", "メソッドNo."), kMargin + 62,
                   left.y, 50, kRowHeight, kLabel});
  items.push_back({Kind::Edit, IDC_P9T_METHOD_NO, "", left.ControlX() + 30, left.y, 40, kRowHeight, kValue});
  left.y += kRowStep;

  Column right{items, 190, kMargin, 66};
  right.controlWidth = 66;
  right.Check(IDC_P9T_DOSE_CHECK, "Dose parameter", "定量注入パラメータ", 150);
  right.ListRow(IDC_P9T_DOSE_MODE_LABEL, "Dose Mode ", "定量注入モード", IDC_P9T_DOSE_MODE);
  right.EditUnit(1858, "Volume ", "注入量", IDC_P9T_VOLUME, 1859, "mL", "mL");
  right.EditUnit(1864, "Stop Level", "停止レベル", IDC_P9T_STOP_LEVEL, IDC_P9T_STOP_LEVEL_UNIT, "mV", "mV");
  right.EditUnit(1800, "Cut off time", "カットオフ時間", IDC_P9_CUTOFF, 1801, "sec", "秒");
  right.EditUnit(1388, "Unit volume ", "単位注入量", IDC_P9_UNIT_VOLUME, 1802, "mL", "mL");
  right.EditUnit(1798, "Dispense Speed", "注入速度", IDC_P9_DISP_SPEED, 1799, "sec/mL", "秒/mL");
  right.EditUnit(1861, "Wait Time", "待ち時間", IDC_P9T_DOSE_WAIT_TIME, 1862, "sec", "秒");
  t.cy = std::max(left.y, right.y) + kMargin;
  return t;
}

DialogTemplate PT9xCtrlTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Control", "制御");
  t.cx = 372;
  std::vector<DialogItem>& items = t.items;
  Column left{items, kMargin, kMargin, 72};
  left.controlWidth = 64;
  left.ListRow(1795, "End point number ", "終点数", IDC_P9C_EP_COUNT);
  left.EditUnit(1796, "1st End Level", "第1終点レベル", IDC_P9C_END_LEVEL_1ST, IDC_P9C_UNIT_1ST, "mV", "mV");
  left.EditUnit(1797, "2nd End Level", "第2終点レベル", IDC_P9C_END_LEVEL_2ND, IDC_P9C_UNIT_2ND, "mV", "mV");
  left.EditRow(2773, "Gain ", "ゲイン", IDC_P9C_GAIN);
  left.ListRow(1823, "Control speed mode", "制御速度モード", IDC_P9C_SPEED_MODE);
  left.EditUnit(1800, "Cut-off time", "カットオフ時間", IDC_P9_CUTOFF, 1801, "sec", "秒");
  left.EditUnit(1388, "Unit volume ", "単位注入量", IDC_P9_UNIT_VOLUME, 1802, "mL", "mL");
  left.EditUnit(1798, "Dispense speed", "注入速度", IDC_P9_DISP_SPEED, 1799, "sec/mL", "秒/mL");
  left.EditRow(2782, "Stir. Speed", "撹拌速度", IDC_P9C_STIR_SPEED);
  left.ListRow(IDC_P9C_END_SENSE_LABEL, "End Sense", "終点感度", IDC_P9C_END_SENSE);
  left.EditUnit(1825, "dE", "dE", IDC_P9C_ESENSE, 1826, "", "");
  left.EditUnit(1827, "dE/dmL", "dE/dmL", IDC_P9C_ESENSE_DIFF, 1828, "", "");
  left.ListRow(IDC_P9C_AUTO_SIMU_LABEL, "Auto simulation", "オートシミュレーション", IDC_P9C_AUTO_SIMU);

  Column right{items, 190, kMargin, 72};
  right.controlWidth = 64;
  right.EditUnit(1803, "Rel. Change Level", "相対変化レベル", IDC_P9C_REL_CHANGE, IDC_P9C_UNIT_REL_CHANGE, "mV", "mV");
  right.EditUnit(1804, "change dose speed", "変化後注入速度", IDC_P9C_CHANGE_SPEED, 1811, "sec/mL", "秒/mL");
  right.EditUnit(1806, "Lag Time ", "ラグタイム", IDC_P9C_LAG_TIME, 1807, "sec", "秒");
  right.EditUnit(1808, "Stat Level", "スタットレベル", IDC_P9C_STAT_LEVEL, IDC_P9C_UNIT_STAT, "mV", "mV");
  right.EditUnit(1809, "Limit Time", "リミット時間", IDC_P9C_LIMIT_TIME, 1768, "sec", "秒");
  right.EditUnit(1810, "Offset potential", "オフセット電位", IDC_P9C_OFFSET, IDC_P9C_UNIT_OFFSET, "mV", "mV");
  items.push_back({Kind::Static, 1812, ByLanguage("Volume Samp. Time", "体積サンプリング時間"), right.x, right.y,
                   150, kRowHeight, kLabel});
  right.y += kRowStep;
  for (int i = 0; i < 5; ++i) {
    const std::string label = "VT" + std::to_string(i + 1);
    right.items.push_back({Kind::Static, 1813 + 2 * i, label, right.x + 12, right.y, right.labelWidth - 12,
                           kRowHeight, kLabel});
    right.items.push_back({Kind::Edit, IDC_P9C_SAMP_TIME_1 + i, "", right.ControlX(), right.y, right.controlWidth,
                           kRowHeight, kValue});
    right.Unit(1814 + 2 * i, "sec", "秒");
    right.y += kRowStep;
  }
  items.push_back({Kind::Button, IDC_P9C_CHECK80, "Check80", right.ControlX(), right.y, 50, kButtonHeight, kButton});
  right.y += kRowStep;
  t.cy = std::max(left.y, right.y) + kMargin;
  return t;
}

DialogTemplate PT9xPreDoseTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Pre-Dose", "前処理");
  t.cx = 260;
  int y = kMargin;
  for (int i = 0; i < 5; ++i) {
    const std::string group =
        ByLanguage("Pre-Dose Para. ", "前処理パラメータ ") + std::to_string(i + 1);
    t.items.push_back({Kind::Button, 2829 + i, group, kMargin, y, t.cx - 2 * kMargin, 30,
                       WS_VISIBLE | BS_GROUPBOX});
    t.items.push_back({Kind::Static, 3829 + i, ByLanguage("Dose Mode", "注入モード"), kMargin + 8, y + 12, 60,
                       kRowHeight, kLabel});
    t.items.push_back({Kind::ComboBox, IDC_P9P_DOSE_MODE_1 + i, "", kMargin + 72, y + 11, 90, 100, kList});
    t.items.push_back({Kind::Button, IDC_P9P_DETAILS_1 + i, ByLanguage("Ditaile", "詳細"), kMargin + 172, y + 10, 50,
                       kButtonHeight, kButton});
    y += 34;
  }
  t.cy = y + kMargin;
  return t;
}

DialogTemplate PreDoseParaTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Pre-Dose Para.", "前処理パラメータ");
  t.cx = 230;
  Column c{t.items, kMargin, kMargin, 76};
  c.controlWidth = 90;
  c.Label(2877, "Dose Mode", "注入モード");
  t.items.push_back({Kind::Static, IDC_PDP_DOSE_MODE, "", c.ControlX(), c.y, c.controlWidth, kRowHeight,
                     kLabel, WS_EX_CLIENTEDGE});
  c.y += kRowStep;
  c.EditRow(1912, "Burette No.", "ビュレットNo.", IDC_PDP_BURETTE);
  c.ListRow(2868, "Channel Unit", "チャンネル 単位", IDC_PDP_DETECTOR);
  c.EditUnit(2869, "Stop Volume", "停止量", IDC_PDP_MAX_VOLUME, 3869, "mL", "mL");
  c.EditUnit(1880, "Stop Level", "停止レベル", IDC_PDP_STOP_LEVEL, IDC_PDP_STOP_LEVEL_UNIT, "mV", "mV");
  c.EditUnit(1914, "Cut off time", "カットオフ時間", IDC_PDP_CUTOFF, 1189, "sec", "秒");
  c.EditUnit(1388, "Unit Volume", "単位注入量", IDC_PDP_UNIT_VOLUME, 1190, "mL", "mL");
  c.ListRow(2878, "Unit file name", "ユニットファイル名", IDC_PDP_UNIT_FILE);
  c.EditUnit(1917, "Dispense Speed", "注入速度", IDC_PDP_DISP_SPEED, 1922, "sec/mL", "秒/mL");
  c.ListRow(1918, "Direction", "滴定方向", IDC_PDP_DIRECTION);
  c.EditUnit(2875, "Wait Time", "待ち時間", IDC_PDP_WAIT_TIME, 3875, "sec", "秒");
  c.EditRow(2876, "Stir. Speed", "撹拌速度", IDC_PDP_STIR_SPEED);
  const int y = c.y + 4;
  t.items.push_back({Kind::Button, IDOK, "OK", t.cx - 2 * kMargin - 100, y, 50, kButtonHeight,
                     kButton | BS_DEFPUSHBUTTON});
  t.items.push_back({Kind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), t.cx - kMargin - 50, y, 50,
                     kButtonHeight, kButton});
  t.cy = y + kButtonHeight + kMargin;
  return t;
}

}  // namespace

void RegisterMethodViewResources(ModuleState& module) {
  RegisterDialogTemplate(module, IDD_METHOD_VIEW, MethodViewTemplate);
  for (const MethodViewPane& pane : MethodViewPanes()) {
    const UINT id = pane.templateId;
    if (id == IDD_METHOD_VIEW) continue;
    if (pane.caption) {
      RegisterDialogTemplate(module, id, [id] { return DetailTemplate(*FindMethodViewPane(id)); });
    } else {
      RegisterDialogTemplate(module, id, [id] { return PageTemplate(*FindMethodViewPane(id)); });
    }
  }
  RegisterDialogTemplate(module, IDD_PT9X_METHOD_TITR, PT9xTitrTemplate);
  RegisterDialogTemplate(module, IDD_PT9X_METHOD_CTRL, PT9xCtrlTemplate);
  RegisterDialogTemplate(module, IDD_PT9X_METHOD_PREDOSE, PT9xPreDoseTemplate);
  RegisterDialogTemplate(module, IDD_PREDOSE_PARA, PreDoseParaTemplate);
}

}  // namespace orv::pt
