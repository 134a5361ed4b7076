/*
 * Builds the record form of whichever code list it is given, so the lists differ only in their
 * TMZD_ChranenyZoznam. The constructor lays out the rows and keeps the editors that FRezim later
 * locks or frees together.
 */
#include "payroll/setup/MZD_ChranenyForm.h"

#include "payroll/setup/MZD_ChranenyZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TMZD_ChranenyForm::TMZD_ChranenyForm(const TMZD_ChranenyZoznam& zoznam)
    : TSYS_SubjektForm(nullptr, std::make_unique<TMZD_ChranenyZaznam>(zoznam.nTrieda, zoznam.Popis())) {
  // Drops the leading T of the class name: TMZD_StatForm becomes MZD_StatForm.
  setObjectName(zoznam.sForm.mid(1));
  setWindowTitle(zoznam.sNadpis);
  TSYS_FormLayout layout(tsMain, Hlavicka);
  layout.Row(zoznam.sKod, Edit(QStringLiteral("refer")).Dlzka(30).Do(DBRefer))
      .Row("Názov:", Edit(QStringLiteral("nazov")).Dlzka(50).Do(DBNazov));
  if (!zoznam.sStlpec.isEmpty()) {
    TItem stlpec = zoznam.pVolby ? Combo(zoznam.sStlpec, *zoznam.pVolby) : Edit(zoznam.sStlpec).Dlzka(zoznam.nDlzka);
    // Catches the editor when the layout creates it. Without bAkoKod the pointer stays null, which
    // FRezim checks.
    if (zoznam.bAkoKod)
      stlpec.fDo = [this](QWidget* p) { pStlpecAkoKod = dynamic_cast<TSYS_DataEditor*>(p); };
    if (zoznam.sNapoveda.isEmpty())
      layout.Row(zoznam.sPopis + QLatin1Char(':'), stlpec);
    else
      layout.Row(zoznam.sPopis + QLatin1Char(':'), stlpec, zoznam.sNapoveda);
  }
  layout.Row("", Check(QStringLiteral("ochrana"), QStringLiteral("Systémový")).ReadOnly());
  FormCreate();
}

bool TMZD_ChranenyForm::FRezim(const QString& sRezim) {
  const bool bVolny = sRezim == QLatin1String("I") ||
                      (Hlavicka.Active() && Hlavicka.FieldByName(QStringLiteral("ochrana")).AsString().trimmed() != QLatin1String("A"));
  DBRefer->Link().SetReadOnly(!bVolny);
  if (pStlpecAkoKod)
    pStlpecAkoKod->Link().SetReadOnly(!bVolny);
  return true;
}
