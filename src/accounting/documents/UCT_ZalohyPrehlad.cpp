#include "accounting/documents/UCT_ZalohyPrehlad.h"

#include "system/data/SYS_SessionRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>

TUCT_ZalohyPrehlad::TUCT_ZalohyPrehlad() {
  struct {
    const char *sField, *sCaption;
    int nSirka;
  } aStlpce[] = {
      {"refer", "Číslo", 80},           {"prv_doklad_refer", "Doklad", 100}, {"prv_riadok", "Riadok", 50},
      {"partner_refer", "Partner", 80}, {"partner_nazov", "Názov partnera", 160}, {"parznak", "Párovací znak", 100},
      {"d_vystav", "Dátum", 80},        {"typ", "Typ", 40},                  {"suma", "Suma", 90},
      {"suma_cerp", "Čerpané", 90},     {"cerp_11", "Čerpanie 11", 90},      {"dan_doklad_refer", "Daňový doklad", 100},
      {"mena_refer", "Mena", 50},       {"datum_kurzu", "Dátum kurzu", 80},  {"kurz", "Kurz", 70},
      {"suma_cm", "Suma (mena)", 90},   {"suma_cerp_cm", "Čerpané (mena)", 90}, {"cerp_11_cm", "Čerpanie 11 (mena)", 90},
      {"suma_dph", "DPH", 90},          {"suma_dph_cerp", "DPH čerpaná", 90},
  };
  for (const auto& s : aStlpce)
    DevGrid->AddColumn(QString::fromLatin1(s.sField), QString::fromUtf8(s.sCaption), s.nSirka);
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT z.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, z.prv_doklad, "
                     "doklad.refer AS prv_doklad_refer, z.prv_riadok, z.partner, partner.refer AS partner_refer, "
                     "partner.nazov AS partner_nazov, z.parznak, z.d_vystav, z.typ, z.suma, z.suma_cerp, z.cerp_11, "
                     "z.dan_doklad, dan.refer AS dan_doklad_refer, z.mena, mena.refer AS mena_refer, z.datum_kurzu, "
                     "z.kurz, z.suma_cm, z.suma_cerp_cm, z.cerp_11_cm, z.suma_dph, z.suma_dph_cerp"),
      QStringLiteral("  FROM ksz.zalohy z"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = z.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty doklad ON doklad.cislo_subjektu = z.prv_doklad"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty partner ON partner.cislo_subjektu = z.partner"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty dan ON dan.cislo_subjektu = z.dan_doklad"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty mena ON mena.cislo_subjektu = z.mena"),
      QStringLiteral(" ORDER BY subjekty.refer")};
}

bool TUCT_ZalohyPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  const bool bOk = TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
  // Advances are typed and deleted by hand only as the first year's opening state.
  const bool bPocStav = JeRokPocStavu();
  mniNovy->setEnabled(bPocStav);
  mniVymaz->setEnabled(bPocStav);
  return bOk;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_ZalohyPrehlad);
