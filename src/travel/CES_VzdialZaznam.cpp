/*
 * Describes and checks a route and keeps the distance of the opposite routes equal to it. The
 * description carries the required texts, FKontrola adds the test of the distance, and
 * FBeforeUpdate writes a saved route's distance to the way back.
 */
#include "travel/CES_VzdialZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"

// A query using this text must give the routes the alias v and bind both places.
const QString TCES_VzdialZaznam::sMedzi =
    QStringLiteral("lower(rtrim(v.odchod)) = lower(rtrim(:odchod)) AND lower(rtrim(v.prichod)) = lower(rtrim(:prichod))");

TSYS_ZaznamPopis TCES_VzdialZaznam::PopisTriedy() {
  // The required fields in the order they are checked.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.ces_vzdialenosti"))
      .Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Kód"))
      .Povinny(QStringLiteral("Kód cesty je povinný údaj!"), true)
      .Stlpec(QStringLiteral("odchod"))
      .Popis(QStringLiteral("Miesto odchodu"))
      .Povinny(QStringLiteral("Miesto odchodu je povinný údaj!"), true)
      .Stlpec(QStringLiteral("prichod"))
      .Popis(QStringLiteral("Miesto príchodu"))
      .Povinny(QStringLiteral("Miesto príchodu je povinný údaj!"), true)
      .Stlpec(QStringLiteral("km"))
      .Popis(QStringLiteral("Vzdialenosť v km"))
      .Format(QStringLiteral(",0.0"));
}

TCES_VzdialZaznam::TCES_VzdialZaznam() { Popis = PopisTriedy(); }

bool TCES_VzdialZaznam::FKontrola() {
  // Zero and negative distances are both refused as missing.
  if (Pole("km").AsCurrency() <= Currency(0))
    return Odmietni(QStringLiteral("Vzdialenosť v km je povinný údaj!"), QStringLiteral("km"));
  return true;
}

bool TCES_VzdialZaznam::FBeforeUpdate() {
  // Inserting a route leaves the way back alone.
  if (sMode != QLatin1String("U"))
    return true;
  // The places are bound crosswise: saving A to B with 12.5 km looks for routes from B to A and
  // sets 12.5 there. IS DISTINCT FROM also matches an empty distance and skips routes that already
  // have this one, so those do not cause the warning.
  try {
    // The way back runs from this route's arrival to its departure.
    const int nZmenene =
        Hlavicka.Connection()
            ->Exec(QStringLiteral("UPDATE ksz.ces_vzdialenosti v SET km = :km WHERE v.cislo_subjektu <> :cislo AND ") +
                       sMedzi + QStringLiteral(" AND v.km IS DISTINCT FROM :km"),
                   {{QStringLiteral("km"), CurrVar(Pole("km").AsCurrency().RoundHalfUp(2))},
                    {QStringLiteral("cislo"), nCislo_subjektu},
                    {QStringLiteral("odchod"), Pole("prichod").AsString()},
                    {QStringLiteral("prichod"), Pole("odchod").AsString()}})
            .AffectedRows();
    if (nZmenene > 0)
      SYS_Error->SetWarning(QStringLiteral("Vzdialenosť bola zmenená aj pre spätnú cestu !"));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri aktualizácií spätnej cesty !"), e.Text()));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCES_VzdialForm, TCES_VzdialZaznam);
