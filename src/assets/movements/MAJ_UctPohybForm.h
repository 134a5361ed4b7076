#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QList>

class TSYS_ButtonEdit;

// The record form of a posting rule (class 505): choosing the kind shows its items
// and clears the accounts of the items it lacks; the eight account lookups are open
// while the kind has a first item.
class TMAJ_UctPohybForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_UctPohybForm();

  bool FRezim(const QString& sRezim) override;

protected:
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  void VFocus() override;

private:
  void NastavPolozky(const QStringList& aPolozky);
  void OtvorUcty();
  TSYS_ButtonEdit* DBMaj_pohyb_refer = nullptr;
  QList<TSYS_ButtonEdit*> aUcty;
};
