/*
 * Keeps one process-wide table of posting rules keyed by class number, and runs a rule over a
 * document read from the database. Registration fills the table, Najdi hands out a rule, and the
 * rule's methods load the header, check it has a row, load the lines by the number found in that
 * header, and call the class's function. Callers may do all this in one call, split it after the
 * header, or open the data sets themselves after Priprav. Load failures are put into SYS_Error in
 * detail and raised as a general EKolmar, while exceptions of the rule function pass through
 * unchanged.
 */
#include "accounting/rules/UCT_UctovnePravidlo.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/data/records/SYS_JUDennik.h"

#include <QHash>

namespace {

// A function-local static is built on first use, so registrations run by static initialisers of
// other source files find it ready whatever order those files start in.
QHash<int, TUCT_UctovnePravidlo>& Pravidla() {
  static QHash<int, TUCT_UctovnePravidlo> a;
  return a;
}

QHash<int, TUCT_UctovnePravidlo::TUctovnyDatum>& UctovneDatumy() {
  static QHash<int, TUCT_UctovnePravidlo::TUctovnyDatum> a;
  return a;
}

void Priprav(TSYS_DataSet& ds, const TSYS_ZaznamPopis& popis, int nCislo) {
  popis.Vytvor(ds);
  ds.SetParam(QStringLiteral("cislo_subjektu"), nCislo);
}

void Otvor(TSYS_DataSet& ds, const TSYS_ZaznamPopis& popis, int nCislo) {
  Priprav(ds, popis, nCislo);
  ds.Open();
}

// A document Priprav read without a header row cannot be posted.
void SHlavickou(int nTrieda, const TSYS_DataSet& h) {
  if (h.IsEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Chyba - počet načítaných záznamov je 0 (trieda %1) !").arg(nTrieda));
    throw EKolmar(QStringLiteral("Doklad sa nedá načítať !"));
  }
}

// Lines p of the document whose header h holds, as the class's record form reads
// them; false after a reported failure.
bool NacitajPolozky(const TUCT_UctovnePravidlo& pravidlo, int nTrieda, TSYS_DataSet& h, TSYS_DataSet& p) {
  try {
    SHlavickou(nTrieda, h);
  } catch (const EKolmar&) {
    return false;
  }
  // For a class without lines p stays as the caller made it, never opened here.
  if (!pravidlo.fPolozky)
    return true;
  // The number comes from the loaded header, so the two-step caller need not pass it and the lines
  // cannot belong to another document.
  const int nCislo = h.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
  try {
    Otvor(p, pravidlo.fPolozky(), nCislo);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní položiek pre subjekt %1 !").arg(nCislo),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

} // namespace

bool TUCT_UctovnePravidlo::Register(int nTrieda, TSYS_ZaznamPopis (*fHlavicka)(), TSYS_ZaznamPopis (*fPolozky)(),
                                    TRiadky fRiadky, const QString& sChyba) {
  // insert replaces the whole entry, with fRiadkyJU and fVopred null again, so the two additions
  // below must come after it or they are lost.
  Pravidla().insert(nTrieda, TUCT_UctovnePravidlo{fHlavicka, fPolozky, fRiadky, sChyba});
  return true;
}

bool TUCT_UctovnePravidlo::RegisterJU(int nTrieda, TRiadkyJU fRiadkyJU) {
  // For a class not registered yet, operator[] creates an entry whose fHlavicka is null, and Najdi
  // would then return it.
  Pravidla()[nTrieda].fRiadkyJU = fRiadkyJU;
  return true;
}

bool TUCT_UctovnePravidlo::RegisterVopred(int nTrieda, TVopred fVopred) {
  Pravidla()[nTrieda].fVopred = fVopred;
  return true;
}

const TUCT_UctovnePravidlo* TUCT_UctovnePravidlo::Najdi(int nTrieda) {
  const auto it = Pravidla().constFind(nTrieda);
  // The pointer leads into the table itself, so a registration made later may invalidate it.
  return it == Pravidla().constEnd() ? nullptr : &*it;
}

bool TUCT_UctovnePravidlo::RegisterUctovnyDatum(int nTrieda, TUctovnyDatum fUctovnyDatum) {
  UctovneDatumy().insert(nTrieda, fUctovnyDatum);
  return true;
}

QString TUCT_UctovnePravidlo::UctovnyDatum(int nTrieda) {
  const TUctovnyDatum f = UctovneDatumy().value(nTrieda);
  return f ? f(SYS_Global->GetLokalVar(SYS_Global->srPodlaDodania)) : QStringLiteral("DATUM");
}

QString TUCT_UctovnePravidlo::ChybaHlavicky(int nCislo) {
  return QStringLiteral("Chyba pri načítaní záznamu pre subjekt %1 !").arg(nCislo);
}

// A document without a row raises nothing here; the row check comes with Riadky.
void TUCT_UctovnePravidlo::Hlavicka(int nCislo, TSYS_DataSet& h) const { Otvor(h, fHlavicka(), nCislo); }

QList<TUctRiadok> TUCT_UctovnePravidlo::Riadky(int nTrieda, TSYS_DataSet& h) const {
  TSYS_DataSet p(&SYS_ConnectionForm->SQLConnect);
  if (!NacitajPolozky(*this, nTrieda, h, p))
    throw EKolmar(QStringLiteral("Doklad sa nedá načítať !"));
  return fRiadky(h, p);
}

// The leading :: selects the helper above, which this member's own name would otherwise hide.
void TUCT_UctovnePravidlo::Priprav(int nCislo, TSYS_DataSet& h, TSYS_DataSet& p) const {
  ::Priprav(h, fHlavicka(), nCislo);
  if (fPolozky)
    ::Priprav(p, fPolozky(), nCislo);
}

QList<TUctRiadok> TUCT_UctovnePravidlo::Riadky(int nTrieda, TSYS_DataSet& h, TSYS_DataSet& p) const {
  SHlavickou(nTrieda, h);
  return fRiadky(h, p);
}

// fRiadkyJU is called without a null check, so the caller must know that the class has a
// single-entry rule.
QList<TJUDennik> TUCT_UctovnePravidlo::RiadkyJU(int nTrieda, TSYS_DataSet& h, TSYS_DataSet& p) const {
  SHlavickou(nTrieda, h);
  return fRiadkyJU(h, p);
}

void TUCT_UctovnePravidlo::NacitajDoklad(int nTrieda, int nCislo, TSYS_DataSet& h, TSYS_DataSet& p) const {
  try {
    Hlavicka(nCislo, h);
  } catch (...) {
    SYS_Error->SetFail(FailText(ChybaHlavicky(nCislo), ExceptionText(std::current_exception())));
    throw EKolmar(QStringLiteral("Doklad sa nedá načítať !"));
  }
  if (!NacitajPolozky(*this, nTrieda, h, p))
    throw EKolmar(QStringLiteral("Doklad sa nedá načítať !"));
}

QList<TUctRiadok> TUCT_UctovnePravidlo::Riadky(int nTrieda, int nCislo) const {
  TSYS_DataSet h(&SYS_ConnectionForm->SQLConnect), p(&SYS_ConnectionForm->SQLConnect);
  NacitajDoklad(nTrieda, nCislo, h, p);
  return fRiadky(h, p);
}

QList<TJUDennik> TUCT_UctovnePravidlo::RiadkyJU(int nTrieda, int nCislo) const {
  TSYS_DataSet h(&SYS_ConnectionForm->SQLConnect), p(&SYS_ConnectionForm->SQLConnect);
  NacitajDoklad(nTrieda, nCislo, h, p);
  return fRiadkyJU(h, p);
}
