#include "codelists/money/CIS_KurzForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {
const QString sBezDatumu = QStringLiteral("Dátum kurzu je povinný údaj !");
const QString sBezMeny = QStringLiteral("Mena je povinný údaj !");
const QString sBezKurzu = QStringLiteral("Kurz je povinný údaj !");
} // namespace

TSYS_ZaznamPopis TCIS_KurzForm::Popis() {
  // Rates are kept with four decimals and shown so.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.kurzovy_listok"))
      .Stlpec(QStringLiteral("datum_kurzu"))
      .Stlpec(QStringLiteral("kurz"))
      .Format(QStringLiteral("0.0000"))
      .Odkaz(QStringLiteral("mena"))
      .Vyraz(QStringLiteral("pocet_meny"), QStringLiteral("(SELECT m.mnozstvo FROM ksz.cudzie_meny m "
                                                         "WHERE m.cislo_subjektu = ksz.kurzovy_listok.mena)"));
}

TCIS_KurzForm::TCIS_KurzForm() {
  setObjectName(QStringLiteral("CIS_KurzForm"));
  setWindowTitle(QStringLiteral("Kurzový lístok"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Dátum kurzu:", Date("datum_kurzu").Do(DBDatum))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena), Lookup("mena_nazov"))
      .Row("Počet meny:", Edit("pocet_meny").ReadOnly(), "Kurz:", Calc("kurz").Do(DBKurz));
  FormCreate();
}

QString TCIS_KurzForm::Odmietnutie(const QDate& dDatum, int nMena, const Currency& nKurz) {
  if (!dDatum.isValid())
    return sBezDatumu;
  if (nMena <= 0)
    return sBezMeny;
  if (nKurz <= Currency(0))
    return sBezKurzu;
  return {};
}

bool TCIS_KurzForm::FKontrola() {
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  const QString sOdmietnutie = Odmietnutie(Hlavicka.FieldByName(QStringLiteral("datum_kurzu")).AsDate(),
                                           Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger(),
                                           Hlavicka.FieldByName(QStringLiteral("kurz")).AsCurrency());
  if (sOdmietnutie.isEmpty())
    return true;
  QWidget* pFokus = sOdmietnutie == sBezDatumu ? static_cast<QWidget*>(DBDatum)
                    : sOdmietnutie == sBezMeny ? static_cast<QWidget*>(DBMena)
                                               : static_cast<QWidget*>(DBKurz);
  return Odmietni(sOdmietnutie, pFokus);
}

void TCIS_KurzForm::VFocus() { VSetFocus(DBDatum); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KurzForm);
