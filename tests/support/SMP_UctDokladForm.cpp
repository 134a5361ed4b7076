#include "support/SMP_UctDokladForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

TSMP_UctDokladForm::TSMP_UctDokladForm() {
  setObjectName(QStringLiteral("SMP_UctDokladForm"));
  Zaznam(QStringLiteral("ksz.smp_uct_doklad"),
         {QStringLiteral("datum"), QStringLiteral("datum_kurzu"), QStringLiteral("kurz"),
          QStringLiteral("pocet_meny"), QStringLiteral("stav"), QStringLiteral("partner"), QStringLiteral("parznak"),
          QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm")})
      .Odkaz(QStringLiteral("mena"));
  Riadky(QStringLiteral("ksz.smp_uct_doklad_polozka"),
         {QStringLiteral("sadzba"), QStringLiteral("odsek"), QStringLiteral("suma_r"), QStringLiteral("suma_r_cm"),
          QStringLiteral("dph"), QStringLiteral("dph_cm"), QStringLiteral("zaloha"), QStringLiteral("platba"),
          QStringLiteral("parovy"), QStringLiteral("datum_kurzu_o")});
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
