/*
 * Places the tax depreciation group on a classification code's page and keeps the period beside it
 * in step, as choosing and clearing a group both end in NastavDobuSkupiny.
 */
#include "assets/cards/MAJ_KlasifikaciaForm.h"

#include "assets/cards/MAJ_SkupinaKodu.h"

#include "system/ui/editors/SYS_FormLayout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

using namespace SYS_Layout;

void TMAJ_KlasifikaciaForm::SkupinaDanovychUdajov(QWidget* pStrana) {
  auto* pSkupina = new QGroupBox(QStringLiteral("  Daňové údaje  "), pStrana);
  pSkupina->setObjectName(QStringLiteral("gbDanoveUdaje"));
  TSYS_FormLayout(pSkupina, Hlavicka)
      .Row("Odpisová skupina:", Lookup("odp_skupina_refer"), "Doba odpisovania:", Edit("odp_skupina_doba").ReadOnly());
  // The rows' grid is the page's own layout or the first item of its box layout.
  QLayout* pRozlozenie = pStrana->layout();
  if (auto* pBox = qobject_cast<QBoxLayout*>(pRozlozenie); pBox && pBox->count() > 0 && pBox->itemAt(0)->layout())
    pRozlozenie = pBox->itemAt(0)->layout();
  // rowCount() is the first free row, and the box spans all columns. A page whose layout is no
  // grid gets no placement here.
  if (auto* pMriezka = qobject_cast<QGridLayout*>(pRozlozenie))
    pMriezka->addWidget(pSkupina, pMriezka->rowCount(), 0, 1, pMriezka->columnCount());
}

void TMAJ_KlasifikaciaForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_SubjektForm::AfterCiselnik(sField, nCS);
  // The base class has handled the choice by now; other lookups need nothing more.
  if (sField == QLatin1String("odp_skupina"))
    NastavDobuSkupiny(Hlavicka, nCS);
}

void TMAJ_KlasifikaciaForm::AfterClearCiselnik(const QString& sField) {
  TSYS_SubjektForm::AfterClearCiselnik(sField);
  // Group 0 stands for none, so the period of the cleared group does not stay on the page.
  if (sField == QLatin1String("odp_skupina"))
    NastavDobuSkupiny(Hlavicka, 0);
}
