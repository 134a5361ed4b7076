/*
 * Stores a unit with its lines and keeps the stock-document folder of a warehouse unit in step
 * with it. For a new warehouse unit the folder is created before the header is written, since the
 * header carries its number; on a later save it is renamed after the write. The activity lines are
 * checked after each write, ahead of any renaming. Both folder paths raise bResetStrom, which the
 * form reads once the save is committed.
 */
#include "codelists/units/CIS_UtvarZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/navigation/SYS_Folders.h"

namespace {
constexpr int nVzorSkladu = 707; // template folder of stock documents
constexpr int nModulSkladu = 8;
} // namespace

TSYS_ZaznamPopis TCIS_UtvarZaznam::PopisTriedy() {
  // Postings name analytic accounts only: the pick of a surcharge account hides the synthetic ones.
  const QString sAnalyticke = QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')");
  // The filter on both accounts looks at characters 4 to 6 of the code: "504..." is hidden,
  // "504100" can be picked.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.utvary_hlavicka"))
      .Stlpec(QStringLiteral("sklad"))
      .Odkaz(QStringLiteral("ucet_prirazky_md"))
      .Filter(sAnalyticke)
      .Odkaz(QStringLiteral("ucet_prirazky_dal"))
      .Filter(sAnalyticke)
      .Odkaz(QStringLiteral("zlozka_skl"), QStringLiteral("ksz.zlozky"), QStringLiteral("cislo_zlozky"),
             {QStringLiteral("nazov")})
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód útvaru je povinný údaj !"))
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov názov je povinný údaj !"));
}

TCIS_UtvarZaznam::TCIS_UtvarZaznam() {
  Popis = PopisTriedy();
  PopisPolozky = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.utvary_polozka"))
                     .Stlpce({QStringLiteral("okruh_prirazky")})
                     .Odkaz(QStringLiteral("okruh"))
                     .Povinny(QStringLiteral("Okruh činnosti je povinný údaj !"));
}

// Name "Sklad" with code "12" gives "Sklad (12)", so a change of either field changes the folder's
// name.
QString TCIS_UtvarZaznam::NazovZlozky() {
  return Hodnota("nazov") + QStringLiteral(" (") + Hodnota("refer") + QLatin1Char(')');
}

// Code "12" gives the mask "12########".
QString TCIS_UtvarZaznam::MaskaZlozky() { return Hodnota("refer") + QStringLiteral("########"); }

bool TCIS_UtvarZaznam::FAfterReset() {
  Pole("sklad").SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_UtvarZaznam::FAfterResetPolozka() {
  Polozka.FieldByName(QStringLiteral("okruh_prirazky")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_UtvarZaznam::FBeforeUpdate() {
  // Other modes leave here: an existing warehouse unit has its folder already, and FAfterUpdate()
  // renames it.
  if (sMode != QLatin1String("I") || Hodnota("sklad") != QLatin1String("A"))
    return true;
  const int nZlozka = CreateZlozka(NazovZlozky(), MaskaZlozky(), nVzorSkladu, nModulSkladu, 1, QStringLiteral("A"),
                                   QStringLiteral("N"));
  // Zero or a negative number means no folder was made, and the save stops before the header could
  // point to it.
  if (nZlozka <= 0)
    return false;
  Pole("zlozka_skl").SetAsInteger(nZlozka);
  // The name is filled in beside the number so that the form's read-only folder field shows it
  // straight away.
  Pole("zlozka_skl_nazov").SetAsString(GetNazovZlozky(nZlozka));
  bResetStrom = true;
  return true;
}

bool TCIS_UtvarZaznam::FAfterUpdate() {
  try {
    // The lines are checked first, so a refused save doesn't get as far as renaming the folder.
    if (!KontrolaOkruhov())
      return false;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri kontrole priradených okruhov !"), e.Text()));
    return false;
  }
  // A new unit's folder got its name in FBeforeUpdate(), and a unit outside the warehouse has
  // none.
  if (sMode != QLatin1String("U") || Hodnota("sklad") != QLatin1String("A"))
    return true;
  if (!UpdateZlozka(Pole("zlozka_skl").AsInteger(), NazovZlozky(), MaskaZlozky(), QStringLiteral("N")))
    return false;
  bResetStrom = true;
  return true;
}

bool TCIS_UtvarZaznam::KontrolaOkruhov() {
  // The counts run on the header's own connection, which also sees rows written on it and not yet
  // committed.
  TSYS_Connection& c = *Hlavicka.Connection();
  if (Polozka.Active() && !Polozka.IsEmpty()) {
    const qint64 nInych =
        c.Value(QStringLiteral("SELECT count(*) FROM ksz.utvary_polozka WHERE cislo_subjektu = :cs "
                               "AND riadok <> :riadok AND okruh = :okruh"),
                {{QStringLiteral("cs"), nCislo_subjektu},
                 {QStringLiteral("riadok"), Polozka.FieldByName(QStringLiteral("riadok")).AsInteger()},
                 {QStringLiteral("okruh"), Polozka.FieldByName(QStringLiteral("okruh")).AsInteger()}})
            .toLongLong();
    if (nInych > 0) {
      SYS_Error->SetFail(QStringLiteral("K útvaru \"") + Hodnota("refer") + QStringLiteral("\" už bol priradený okruh \"") +
                         Polozka.FieldByName(QStringLiteral("okruh_refer")).AsString() + QStringLiteral("\" !"));
      bRefreshPolozka = true;
      return false;
    }
  }
  // This count covers all lines of the unit and runs even when the line data set is closed or
  // empty, the case in which the test above is skipped.
  const qint64 nPocet = c.Value(QStringLiteral("SELECT count(*) FROM ksz.utvary_polozka WHERE cislo_subjektu = :cs"),
                                {{QStringLiteral("cs"), nCislo_subjektu}})
                            .toLongLong();
  if (nPocet < 1) {
    SYS_Error->SetFail(QStringLiteral("Útvar musí mať aspoň jeden povolený okruh činnosti !"));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCIS_UtvarForm, TCIS_UtvarZaznam);
