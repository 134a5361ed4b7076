/*
 * Checks a wage type around its save. Before the write, its code is held against the list's range
 * and, for a deduction, against its bank-deduction type; after it, the rows with that type are
 * counted in the table. Refusals go through Odmietni together with the field at fault. The marking
 * of all pay comes last in the check, so a refused code marks nothing.
 */
#include "payroll/setup/MZD_DruhMzdyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
constexpr int nTriedaTypuZrazky = 928;
} // namespace

TMZD_DruhMzdyZaznam::TMZD_DruhMzdyZaznam(const TMZD_DruhMzdyZoznam& zoznam)
    : TMZD_ChranenyZaznam(zoznam.nTrieda, zoznam.Popis()), zoznam(zoznam) {}

int TMZD_DruhMzdyZaznam::Kod() {
  bool bCislo = false;
  const int n = Hlavicka.FieldByName(QStringLiteral("refer")).AsString().trimmed().toInt(&bCislo);
  return bCislo ? n : 0;
}

bool TMZD_DruhMzdyZaznam::FKontrola() {
  // An empty or non-numeric code reads as 0, below every range set for a list, so it is refused
  // here too.
  if (zoznam.nOd > 0 && (Kod() < zoznam.nOd || Kod() > zoznam.nDo))
    return Odmietni(zoznam.sRozsah, S("refer"));
  if (zoznam.nDruh == TMZD_DruhMzdyZoznam::Zrazky && !KontrolaBankovejZrazky())
    return false;
  return SetMzVypVsetkym(S("Zmena druhu mzdy"));
}

bool TMZD_DruhMzdyZaznam::KontrolaBankovejZrazky() {
  const int nKod = Kod(), nTyp = Pole("typ_zraz").AsInteger();
  const bool bSystemovy = nKod >= 480 && nKod <= 489;
  // No type is set: code 485 is refused, 410 passes. Codes 400 to 402 and 490 to 499 pass only in
  // this branch.
  if (nTyp <= 0)
    return !bSystemovy || Odmietni(S("Pre interval od 480 do 489 je možné nahrávať len systémové bankové zrážky !"), S("refer"));
  if (GetTriedaVarS(nTriedaTypuZrazky, nTyp, S("ochrana")).trimmed() == QLatin1String("A"))
    return bSystemovy || Odmietni(S("Povolený druh mzdy pre systémové bankové zrážky je od 480 do 489 !"), S("refer"));
  return (nKod >= 403 && nKod <= 479) ||
         Odmietni(S("Povolený druh mzdy pre užívateľské bankové zrážky je od 403 do 479 !"), S("refer"));
}

bool TMZD_DruhMzdyZaznam::FAfterUpdate() {
  const int nTyp = Pole("typ_zraz").AsInteger();
  if (zoznam.nDruh != TMZD_DruhMzdyZoznam::Zrazky || nTyp <= 0)
    return true;
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT count(*) FROM ksz.mzd_druh_mzdy WHERE typ_zraz = :typ"), {{S("typ"), nTyp}});
  // The record's own row is in the count, so 1 is no conflict and 2 means another wage type has
  // this type.
  if (r.AsInteger(0, 0) <= 1)
    return true;
  return Odmietni(S("Druh mzdy s bankovou zrážkou typu \"%1\" už existuje !")
                      .arg(ReferOdkazu(Hlavicka, S("typ_zraz")).trimmed()),
                  S("typ_zraz_refer"));
}
