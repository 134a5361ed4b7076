#include "accounting/documents/UCT_UhradyPrehlad.h"

#include "system/ui/overview/SYS_Grid.h"

#include <QAction>

TUCT_UhradyPrehlad::TUCT_UhradyPrehlad() {
  struct {
    const char *sField, *sCaption;
    int nSirka;
  } aStlpce[] = {
      {"cislo_subjektu", "Číslo", 70},  {"prv_doklad_refer", "Doklad", 100}, {"prv_riadok", "Riadok", 50},
      {"parovy_refer", "Hradený doklad", 100}, {"parznak", "Párovací znak", 100}, {"datum_uhrady", "Dátum úhrady", 80},
      {"suma", "Suma", 90},             {"suma_cm", "Suma (mena)", 90},      {"kurz_roz", "Kurzový rozdiel", 90},
      {"typ", "Typ", 40},
  };
  for (const auto& s : aStlpce)
    DevGrid->AddColumn(QString::fromLatin1(s.sField), QString::fromUtf8(s.sCaption), s.nSirka);
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.uhrady.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.uhrady.prv_doklad, doklad.refer AS prv_doklad_refer, ksz.uhrady.prv_riadok, "
                     "ksz.uhrady.parovy, parovy.refer AS parovy_refer, ksz.uhrady.parznak, ksz.uhrady.partner, "
                     "ksz.uhrady.datum_uhrady, ksz.uhrady.suma, ksz.uhrady.suma_cm, ksz.uhrady.kurz_roz, "
                     "ksz.uhrady.mena, ksz.uhrady.typ"),
      QStringLiteral("  FROM ksz.uhrady"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.uhrady.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty doklad ON doklad.cislo_subjektu = ksz.uhrady.prv_doklad"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty parovy ON parovy.cislo_subjektu = ksz.uhrady.parovy"),
      QStringLiteral(" ORDER BY prv_doklad_refer, ksz.uhrady.prv_riadok")};
  // The overview enables its menu by the rights; hidden these stay out of reach.
  mniNovy->setVisible(false);
  mniVymaz->setVisible(false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_UhradyPrehlad);
