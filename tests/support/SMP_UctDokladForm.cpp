#include "support/SMP_UctDokladForm.h"

#include "support/SMP_UctDokladZaznam.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

TSMP_UctDokladForm::TSMP_UctDokladForm() : TSYS_DokladUctForm(nullptr, std::make_unique<TSMP_UctDokladZaznam>()) {
  setObjectName(QStringLiteral("SMP_UctDokladForm"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo dokladu:", Edit("refer").Do(DBRefer), "Dátum:", Date("datum"))
      .Row("Mena:", Edit("mena_refer").ReadOnly(), "Dátum kurzu:", Date("datum_kurzu"))
      .Row("Kurz:", Calc("kurz"), "Počet meny:", Calc("pocet_meny"));
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Suma:", Calc("suma_r"), "Suma (mena):", Calc("suma_r_cm"))
      .Row("DPH:", Calc("dph"), "DPH (mena):", Calc("dph_cm"));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 60);
  RDevGrid->AddColumn(QStringLiteral("suma_r"), QStringLiteral("Suma"), 90);
  RDevGrid->AddColumn(QStringLiteral("suma_r_cm"), QStringLiteral("Suma (mena)"), 90);
  FormCreate();
}

bool TSMP_UctDokladForm::FBeforeUpdatePolozka() {
  const QDate dDatum = Hlavicka.FieldByName(QStringLiteral("DATUM")).AsDate();
  if (!GetObdobieDPH(sAktMes, sAktRok, bOpravne, dDatum))
    return false;
  const bool bCerpanie = Polozka.FieldByName(QStringLiteral("ZALOHA")).AsInteger() > 0;
  if (!SaveSumaDPH({.sZnamienko = QStringLiteral("+"), .sOdsek = Polozka.FieldByName(QStringLiteral("ODSEK")).AsString(),
                    .dDatumDPH = dDatum, .dDatumKurzu = dDatum, .sAktMesiac = sAktMes, .sAktRokDPH = sAktRok,
                    .bOpravneObd = bOpravne, .bSDPH = bSDPH || bCerpanie, .bCerpanie = bCerpanie}))
    return false;
  if (Polozka.FieldByName(QStringLiteral("PLATBA")).AsString() != QLatin1String("A"))
    return true;
  Currency nSuma = Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency();
  Currency nSumaCM = Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).AsCurrency();
  if (!SaveUhrada(QStringLiteral("I"), nCislo_subjektu, Polozka.FieldByName(QStringLiteral("RIADOK")).AsInteger(),
                  Hlavicka.FieldByName(QStringLiteral("PARTNER")).AsInteger(),
                  Hlavicka.FieldByName(QStringLiteral("PARZNAK")).AsString(), nSuma, nSumaCM,
                  Hlavicka.FieldByName(QStringLiteral("MENA")).AsInteger(),
                  Hlavicka.FieldByName(QStringLiteral("DATUM_KURZU")).AsDate(),
                  Polozka.FieldByName(QStringLiteral("PAROVY")).AsInteger(), dDatum))
    return false;
  Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(nSuma);
  Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(nSumaCM);
  return true;
}

bool TSMP_UctDokladForm::FAfterUpdate() {
  return UpdateDatumUhrady(nCislo_subjektu, Hlavicka.FieldByName(QStringLiteral("DATUM")).AsDate(), 0);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_UctDokladForm);
