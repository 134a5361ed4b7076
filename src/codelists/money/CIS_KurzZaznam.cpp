/*
 * Describes a stored exchange rate and decides whether it may be saved. The rule stands in a
 * static function that needs no record, so the import can apply it to plain values; FKontrola
 * feeds it the record's fields and turns the answer into a refusal.
 */
#include "codelists/money/CIS_KurzZaznam.h"

namespace {
// FKontrola recognises the refused field by comparing these texts, so the three must stay
// different from each other.
const QString sBezDatumu = QStringLiteral("Dátum kurzu je povinný údaj !");
const QString sBezMeny = QStringLiteral("Mena je povinný údaj !");
const QString sBezKurzu = QStringLiteral("Kurz je povinný údaj !");
} // namespace

// Rates are kept with four decimals and shown so.
TSYS_ZaznamPopis TCIS_KurzZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.kurzovy_listok"))
      .Stlpec(QStringLiteral("datum_kurzu"))
      .Stlpec(QStringLiteral("kurz"))
      .Format(QStringLiteral("0.0000"))
      .Odkaz(QStringLiteral("mena"))
      .Vyraz(QStringLiteral("pocet_meny"), QStringLiteral("(SELECT m.mnozstvo FROM ksz.cudzie_meny m "
                                                         "WHERE m.cislo_subjektu = ksz.kurzovy_listok.mena)"));
}

TCIS_KurzZaznam::TCIS_KurzZaznam() { Popis = PopisTriedy(); }

// The first failing value decides: without a day and with a rate of 0, only the missing day is
// named. A negative rate is refused like a zero one.
QString TCIS_KurzZaznam::Odmietnutie(const QDate& dDatum, int nMena, const Currency& nKurz) {
  if (!dDatum.isValid())
    return sBezDatumu;
  if (nMena <= 0)
    return sBezMeny;
  if (nKurz <= Currency(0))
    return sBezKurzu;
  return {};
}

bool TCIS_KurzZaznam::FKontrola() {
  const QString sOdmietnutie =
      Odmietnutie(Pole("datum_kurzu").AsDate(), Pole("mena").AsInteger(), Pole("kurz").AsCurrency());
  if (sOdmietnutie.isEmpty())
    return true;
  // A missing currency points to mena_refer, the lookup field the form shows, and not to the
  // stored number mena.
  const QString sPole = sOdmietnutie == sBezDatumu ? QStringLiteral("datum_kurzu")
                        : sOdmietnutie == sBezMeny ? QStringLiteral("mena_refer")
                                                   : QStringLiteral("kurz");
  return Odmietni(sOdmietnutie, sPole);
}

KOLMAR_REGISTER_ZAZNAM(TCIS_KurzForm, TCIS_KurzZaznam);
