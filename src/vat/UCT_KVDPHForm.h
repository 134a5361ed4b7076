#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class QLabel;
class QStackedWidget;
class TSYS_DBComboBox;

// "Kontrolný výkaz DPH": the record form of a VAT control statement (class 58),
// which shows its record TUCT_KVDPHZaznam. The header gives the kind, the month or
// the quarter, the year, the months covered and the working papers; below it the
// lines, each edited on the page of its section (the section's description above
// it in bold), every page with lookups of its own for the stored references. The
// page follows the section at once, whether the user or code sets it.
class TUCT_KVDPHForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TUCT_KVDPHForm();

  void VFocus() override;
  void VFocusPolozka() override;
  // Shows the description and the page of the current line's section; an empty
  // line gets the empty page and no description.
  bool FRezimPolozka(const QString& sRezim) override;
  // The section, a page's correction code or the B.3 subtype changed: while the
  // header is being edited the page follows the line again.
  void DBTyp_riadkuPropertiesChange();

  TSYS_DBComboBox* DBTyp_riadku = nullptr;
  QLabel* lblPopisRiadku = nullptr;
  QStackedWidget* PolozkaPageControl = nullptr;
  QWidget* tsPrazdny = nullptr;

private:
  void BuildPages(QWidget* pEditors);
};
