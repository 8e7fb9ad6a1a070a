#include <algorithm>

#include "ControlWindows.h"
#include "Controls.h"
#include "ImageList.h"
#include "PictureBitmap.h"
#include "WxText.h"

namespace orv::detail {

ImageComboWindow::ImageComboWindow(wxWindow* parent, const wxRect& rect, long wxStyle)
    // The height of a combo box's rectangle includes its drop-down list.
    : wxBitmapComboBox(parent, wxID_ANY, wxString(), rect.GetPosition(), wxSize(rect.width, -1), 0, nullptr,
                       wxStyle) {}

CImageList* ImageComboWindow::SetImages(CImageList* images) {
  CImageList* previous = images_;
  images_ = images;
  pictures_.clear();
  // Without a list the items keep clear pictures of the size shown before.
  if (images) {
    const CSize size = images->GetImageSize();
    for (int i = 0; i < images->GetImageCount(); ++i) pictures_.push_back(PixelBitmap(images->ImagePixels(i), size));
    none_ = PixelBitmap(std::vector<std::uint32_t>(static_cast<std::size_t>(size.cx) * size.cy, 0u), size);
  }
  for (unsigned n = 0; n < looks_.size(); ++n) ShowImage(n);
  return previous;
}

void ImageComboWindow::SetLook(unsigned n, const Look& look) {
  if (n >= looks_.size()) return;
  looks_[n] = look;
  ShowImage(n);
}

void ImageComboWindow::ShowImage(unsigned n) {
  const int image = looks_[n].image;
  const bool listed = image >= 0 && image < static_cast<int>(pictures_.size()) && pictures_[image].IsOk();
  const wxBitmap& picture = listed ? pictures_[static_cast<std::size_t>(image)] : none_;
  if (picture.IsOk()) SetItemBitmap(n, picture);
}

int ImageComboWindow::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                                    wxClientDataType type) {
  const unsigned before = GetCount();
  const int last = wxBitmapComboBox::DoInsertItems(items, pos, clientData, type);
  const unsigned added = GetCount() - before;
  if (added == 0) return last;
  const unsigned first = std::min(pos, before);
  looks_.insert(looks_.begin() + first, added, Look{});
  for (unsigned n = first; n < first + added; ++n) ShowImage(n);
  return last;
}

void ImageComboWindow::DoClear() {
  wxBitmapComboBox::DoClear();
  looks_.clear();
}

void ImageComboWindow::DoDeleteOneItem(unsigned int n) {
  wxBitmapComboBox::DoDeleteOneItem(n);
  if (n < looks_.size()) looks_.erase(looks_.begin() + n);
}

}  // namespace orv::detail

namespace {

using orv::detail::ImageComboWindow;

ImageComboWindow* ImageCombo(const CWnd* wnd) { return dynamic_cast<ImageComboWindow*>(wnd->GetWx()); }

}  // namespace

BOOL CComboBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return orv::detail::CreateAs(*this, orv::ControlKind::ComboBoxEx, "", style, 0, rect, parent, id);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* item) { return InsertItem(item, {}); }

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* item, const std::vector<CString>& fileNames) {
  ImageComboWindow* combo = ImageCombo(this);
  if (!combo || !item || item->iItem > static_cast<INT_PTR>(combo->GetCount())) return -1;
  const CString text = (item->mask & CBEIF_TEXT) && item->pszText ? CString(item->pszText) : CString();
  const int index = orv::detail::InsertComboItem(combo, item->iItem < 0 ? -1 : static_cast<int>(item->iItem),
                                                 orv::ToWx(text, fileNames));
  if (index < 0) return -1;
  ImageComboWindow::Look look;
  look.text = text;
  if (item->mask & CBEIF_IMAGE) look.image = item->iImage;
  if (item->mask & CBEIF_SELECTEDIMAGE) look.selectedImage = item->iSelectedImage;
  if (item->mask & CBEIF_OVERLAY) look.overlay = item->iOverlay;
  if (item->mask & CBEIF_INDENT) look.indent = item->iIndent;
  combo->SetLook(static_cast<unsigned>(index), look);
  if (item->mask & CBEIF_LPARAM) SetItemData(index, static_cast<DWORD_PTR>(item->lParam));
  return index;
}

int CComboBoxEx::DeleteItem(int index) { return index < 0 ? CB_ERR : DeleteString(static_cast<UINT>(index)); }

BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* item) const {
  ImageComboWindow* combo = ImageCombo(this);
  if (!combo || !item || item->iItem < 0 || item->iItem >= static_cast<INT_PTR>(combo->GetCount())) return FALSE;
  const int index = static_cast<int>(item->iItem);
  const ImageComboWindow::Look* look = combo->LookOf(static_cast<unsigned>(index));
  if (!look) return FALSE;
  if ((item->mask & CBEIF_TEXT) && item->pszText && item->cchTextMax > 0) {
    CString text;
    GetLBText(index, text);
    // Never half a double-byte character.
    orv::MbsNCopy(item->pszText, text, static_cast<std::size_t>(item->cchTextMax) - 1);
    item->pszText[item->cchTextMax - 1] = '\0';
  }
  if (item->mask & CBEIF_IMAGE) item->iImage = look->image;
  if (item->mask & CBEIF_SELECTEDIMAGE) item->iSelectedImage = look->selectedImage;
  if (item->mask & CBEIF_OVERLAY) item->iOverlay = look->overlay;
  if (item->mask & CBEIF_INDENT) item->iIndent = look->indent;
  if (item->mask & CBEIF_LPARAM) item->lParam = static_cast<LPARAM>(GetItemData(index));
  return TRUE;
}

CImageList* CComboBoxEx::SetImageList(CImageList* images) {
  ImageComboWindow* combo = ImageCombo(this);
  return combo ? combo->SetImages(images) : nullptr;
}

CImageList* CComboBoxEx::GetImageList() const {
  ImageComboWindow* combo = ImageCombo(this);
  return combo ? combo->Images() : nullptr;
}
