// CMethodViewPane: the common part of the PT-83/PT-42 method dialog, its
// pages and its detail dialogs. Each shows rows of the record read-only:
// when its controls are loaded it puts in the values, writes the detection
// unit into the unit labels that show it, and applies its enabling rules;
// each button of its rows opens the detail dialog that the method calls for.
#pragma once

#include "Dialog.h"
#include "MethodViewContent.h"

class CTdocPT83TitrData;

class CMethodViewPane : public CDialog {
 public:
  explicit CMethodViewPane(UINT templateId);

  // The record shown; set by the creator before the window exists, not owned.
  CTdocPT83TitrData* m_pTitrData = nullptr;

  UINT GetTemplateId() const { return m_nIDTemplate; }
  // The texts shown, one per value (filled when the controls are loaded).
  const orv::pt::MethodViewContent& GetContent() const { return m_content; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Runs the detail dialog of the button for the method, if it has one.
  virtual void OnDetails(int buttonId);

  orv::pt::MethodViewContent m_content;
};
