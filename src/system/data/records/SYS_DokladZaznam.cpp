#include "system/data/records/SYS_DokladZaznam.h"


#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <algorithm>
#include <bit>

namespace {

const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");
const QString sChybaPoVymazani = QStringLiteral("Chyba po vymazaní záznamu, pôvodné údaje boli obnovené !");
const QString sChybaCisla = QStringLiteral("Chyba pri generovaní čísla riadku !");
const QString sCisloSubjektu = QStringLiteral("CISLO_SUBJEKTU");
const QString sRiadok = QStringLiteral("RIADOK");

// A new record's totals (in its header hlavicka) from its lines polozka as the
// record holds them, when each summed column is an amount: a new record holds every
// line it has (none is stored before its first save) and writes them as held, so
// the server's sum of the stored lines would give the same. False, with nothing
// set, where a summed column is not an amount.
bool SuctyZRiadkov(const TSYS_ZaznamPopis& popis, TSYS_DataSet& hlavicka, const TSYS_DataSet& polozka) {
  QList<std::pair<TSYS_Field*, Currency>> aSucty;
  for (int i = 0; i < hlavicka.FieldCount(); ++i) {
    TSYS_Field& f = hlavicka.Field(i);
    const QString sStlpec = popis.Vlastnosti(f.FieldName()).sSucet;
    if (sStlpec.isEmpty())
      continue;
    const TSYS_Field* pRiadok = polozka.Active() ? polozka.FindField(sStlpec) : nullptr;
    if (!pRiadok || pRiadok->DataType() != TFieldType::Currency)
      return false;
    Currency nSucet;
    for (int r = 0; r < polozka.RecordCount(); ++r) {
      const QVariant v = polozka.RowValue(r, pRiadok->Index());
      if (v.isNull())
        continue;
      if (v.metaType() != QMetaType::fromType<Currency>())
        return false;
      nSucet += v.value<Currency>();
    }
    aSucty.append({&f, nSucet});
  }
  for (const auto& [pPole, nSucet] : std::as_const(aSucty))
    pPole->SetAsCurrency(nSucet);
  return true;
}

} // namespace

TSYS_DokladZaznam::TSYS_DokladZaznam(TSYS_Connection* pConnection)
    : TSYS_Zaznam(pConnection), Polozka(Hlavicka.Connection(), QStringLiteral("POLOZKA")) {
  Polozka.bCachedUpdates = true;
  // Lines start only through FResetPolozka.
  Polozka.BeforeInsert = [this](TSYS_DataSet&) {
    if (!bPridatPolozku)
      throw EAbort();
  };
  Polozka.BeforeEdit = [this](TSYS_DataSet&) {
    if (bVizualny && !bUpravaPostnutych && !(FCanEdit(true) && (!pPohlad || pPohlad->FCanEdit(true)))) {
      SYS_Error->SetFail(sCanEditMessage);
      throw EAbort();
    }
  };
  Polozka.OnStateChange = [this](TSYS_DataSet&) {
    sModeP = Polozka.State() == TDataSetState::Insert ? QStringLiteral("I") : QStringLiteral("U");
  };
}

TSYS_DokladZaznam::~TSYS_DokladZaznam() = default;

void TSYS_DokladZaznam::Vytvor() {
  if (!PopisPolozky.Prazdny()) {
    PopisPolozky.Vytvor(Polozka);
    const QString sStlpec = PopisPolozky.Tabulka() + QLatin1Char('.');
    sRiadokSql = PopisPolozky
                     .Citanie(sStlpec + QStringLiteral("cislo_subjektu = :cislo_subjektu AND ") + sStlpec +
                              QStringLiteral("riadok = :riadok"))
                     .join(QLatin1Char('\n'));
  }
  TSYS_Zaznam::Vytvor();
}

bool TSYS_DokladZaznam::Hook(bool (TSYS_DokladZaznam::*fZaznam)(), bool (TSYS_DokladPohlad::*fPohlad)(),
                             bool (TSYS_DokladZaznam::*fRamec)()) {
  return (!fRamec || (this->*fRamec)()) && (this->*fZaznam)() && (!pPohladDokladu || (pPohladDokladu->*fPohlad)());
}

bool TSYS_DokladZaznam::OdmietniPolozku(const QString& sText, const QString& sPole) {
  SYS_Error->SetFail(sText);
  if (pPohladDokladu)
    pPohladDokladu->FOdmietnutaPolozka(sPole);
  return false;
}

// The fields the lines' description requires, then what was typed, where the form
// can put the focus on it, then what the record needs of a line wherever it is saved.
bool TSYS_DokladZaznam::KontrolaPolozky() {
  if (const std::optional<TSYS_ZaznamPopis::TNevyplneny> p = PopisPolozky.Nevyplneny(Polozka))
    return OdmietniPolozku(p->sSprava, p->sPole);
  if (const std::optional<TSYS_ZaznamPopis::TNevyplneny> p = PopisPolozky.ViacAkoCenty(Polozka))
    return OdmietniPolozku(p->sSprava, p->sPole);
  return (!pPohladDokladu || pPohladDokladu->FKontrolaPolozka()) && FKontrolaPolozka();
}

// ---- the line dataset

void TSYS_DokladZaznam::OpenPolozka(int nCislo, const TSYS_Result* pRiadky) {
  // The lines' editors and grid hear of the lines once they are open again, not of
  // the closed dataset between: each editor would show itself read-only and then
  // editable again at every new record of a form.
  Polozka.DisableControls();
  try {
    Polozka.Close();
    Polozka.SetParam(sCisloSubjektu, nCislo);
    if (pRiadky)
      Polozka.OpenRows(*pRiadky);
    else if (nCislo == 0)
      Polozka.OpenEmpty(); // a record not yet saved has no lines
    else
      Polozka.Open();
  } catch (...) {
    Polozka.EnableControls();
    throw;
  }
  Polozka.EnableControls();
  // The line grid shows an amount's cents as its editor does: "200,50", not "200,5".
  for (int i = 0; i < Polozka.FieldCount(); ++i) {
    TSYS_Field& f = Polozka.Field(i);
    if (f.DataType() == TFieldType::Currency && f.DisplayFormat.isEmpty() && !f.OnGetText)
      f.DisplayFormat = QStringLiteral(",0.00##");
  }
}

void TSYS_DokladZaznam::ReopenPolozka(const TSYS_Result* pRiadky) {
  const QVariant riadok = Polozka.IsEmpty() ? QVariant() : Polozka.FieldByName(sRiadok).Value();
  OpenPolozka(nCislo_subjektu, pRiadky);
  if (riadok.isValid())
    Polozka.Locate(sRiadok, riadok);
}

// The one line a save wrote, read back by its number into its record, as long as
// the lines held are still those of the table: the line stands between its
// neighbours in the order of the numbers, and a new line follows the highest number
// held (a number passed over is a line another writer added). False when the whole
// document must be read again.
bool TSYS_DokladZaznam::ReadSavedLine() {
  if (sRiadokSql.isEmpty() || Polozka.IsEmpty())
    return false;
  const int nField = Polozka.FieldByName(sRiadok).Index();
  const int nAt = Polozka.RecNo() - 1;
  const int nCislo = Polozka.FieldByName(sRiadok).AsInteger();
  const int nPredosly = nAt > 0 ? Polozka.RowValue(nAt - 1, nField).toInt() : 0;
  if (nPredosly >= nCislo)
    return false;
  if (nAt + 1 < Polozka.RecordCount() && Polozka.RowValue(nAt + 1, nField).toInt() <= nCislo)
    return false;
  const bool bNovy = Polozka.FieldByName(QStringLiteral("cislo_objektu")).IsNull();
  if (bNovy && (nAt + 1 < Polozka.RecordCount() || nPredosly != nCislo - 1))
    return false;
  if (zapisany)
    return Polozka.RefreshRecord(*zapisany);
  return Polozka.RefreshRecord(sRiadokSql, {{QStringLiteral("cislo_subjektu"), nCislo_subjektu},
                                            {QStringLiteral("riadok"), nCislo}});
}

void TSYS_DokladZaznam::DropPolozka() {
  bMaxPoCommite = false;
  if (!Polozka.Active())
    return;
  if (Polozka.Editing())
    Polozka.Cancel();
  if (Polozka.UpdatesPending())
    Polozka.CancelUpdates();
  aPostnute.clear();
  sPostnute.clear();
}

// The line table of record nCislo's class, checked as an identifier, and the two
// numbering statements over it; read once per record and class.
QString TSYS_DokladZaznam::TabulkaPolozky(int nCislo) {
  if (nCislo == nTabulkaSubjekt)
    return sTabulkaPolozky;
  // The record's own number is of the record's class: no need to ask.
  const int nTrieda = nCislo == nCislo_subjektu && nCislo_triedy > 0 ? nCislo_triedy : GetTriedaSubjektu(nCislo);
  if (nTrieda < 1)
    throw EKolmar(QStringLiteral("Subjekt č. %1 nemá triedu !").arg(nCislo));
  if (nTrieda != nTabulkaTrieda) {
    // The record's own class keeps its lines where its description says.
    const QString sTabulka = nTrieda == nCislo_triedy && !PopisPolozky.Prazdny()
                                 ? PopisPolozky.Tabulka()
                                 : TabulkaTriedy(nTrieda, "tabulka_polozka");
    sTabulkaPolozky = CheckedIdentifier(sTabulka);
    nTabulkaTrieda = nTrieda;
    const QString sRecord = QStringLiteral(" WHERE ") + sTabulkaPolozky + QStringLiteral(".cislo_subjektu = :cs");
    sNextRiadokSql = QStringLiteral("SELECT ") + sTabulkaPolozky + QStringLiteral(".riadok FROM ") + sTabulkaPolozky +
                     sRecord + QStringLiteral(" ORDER BY ") + sTabulkaPolozky + QStringLiteral(".riadok DESC LIMIT 1");
    // The first of the given numbers that the record holds more than once. Each
    // number is looked up by the whole key (record, number): a plan that reads all the
    // record's lines and filters them would make every line's save slower than the last.
    sKontrolaRiadokSql = QStringLiteral("SELECT d.riadok FROM unnest(cast(:riadky AS integer[])) AS d(riadok) "
                                        "WHERE (SELECT count(*) FROM ") +
                         sTabulkaPolozky + sRecord + QStringLiteral(" AND ") + sTabulkaPolozky +
                         QStringLiteral(".riadok = d.riadok) > 1 ORDER BY d.riadok LIMIT 1");
    sKontrolaJednehoSql = KontrolaJednehoRiadku(sTabulkaPolozky);
  }
  nTabulkaSubjekt = nCislo;
  return sTabulkaPolozky;
}

// ---- load, reset, cancel

bool TSYS_DokladZaznam::FReset(int nZlozka, const QString& sRokZaznamu) {
  if (!TSYS_Zaznam::FReset(nZlozka, sRokZaznamu))
    return false;
  try {
    DropPolozka();
    OpenPolozka(nCislo_subjektu);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri pridaní nového záznamu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladZaznam::FRetrieve(int npCS) {
  if (!TSYS_Zaznam::FRetrieve(npCS))
    return false;
  TSYS_WaitCursor cursor;
  try {
    DropPolozka();
    OpenPolozka(npCS);
    return Hook(&TSYS_DokladZaznam::FAfterRetrievePolozka, &TSYS_DokladPohlad::FAfterRetrievePolozka);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní položiek pre subjekt %1 !").arg(npCS),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

QList<TSYS_Connection::TRead> TSYS_DokladZaznam::CitaniaNacitania(int npCS) const {
  QList<TSYS_Connection::TRead> a = TSYS_Zaznam::CitaniaNacitania(npCS);
  // The lines as OpenPolozka reads them, when the lines are to be read.
  if (!bLenHlavicka && !Polozka.SQL.isEmpty()) {
    TSYS_Params params = Polozka.Params;
    params.Set(sCisloSubjektu, npCS);
    a.append({Polozka.SQL.join(QLatin1Char('\n')), params, {}, {}});
  }
  return a;
}

bool TSYS_DokladZaznam::FRetrieveHlavicka(int npCS) {
  const QScopedValueRollback<bool> lenHlavicka(bLenHlavicka, true);
  DropPolozka();
  Polozka.Close();
  return TSYS_Zaznam::FRetrieve(npCS);
}

void TSYS_DokladZaznam::FCancel() {
  TSYS_Zaznam::FCancel();
  DropPolozka();
}

// ---- numbering

// Lines posted but not yet saved count as stored, so that code may add several
// lines for one save.
int TSYS_DokladZaznam::FGetNextRiadok(int n) {
  try {
    const bool bPostnute = Polozka.Active() && Polozka.UpdatesPending();
    if (n != 0 && !((bPostnute || bMaxPlati) && n == nUlozenyMaxSubjekt)) {
      TabulkaPolozky(n);
      const QVariant v = Polozka.Connection()->Value(sNextRiadokSql, {{QStringLiteral("cs"), n}});
      nUlozenyMax = v.isValid() ? v.toInt() : 0;
      nUlozenyMaxSubjekt = n;
    }
    const int nUlozeny = n != 0 ? nUlozenyMax : 0;
    return int((Polozka.Active() ? Polozka.PendingMax(sRiadok, nUlozeny) : nUlozeny) + 1);
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaCisla, ExceptionText(std::current_exception())));
    return 0;
  }
}

// Readers do not see another session's uncommitted lines: the record's line lock
// makes a second writer wait until the first has ended, and the count that follows
// sees its committed line. The line table's unique key on (cislo_subjektu, riadok)
// is checked at commit, so that this message, not the constraint's, is what a user
// sees.
bool TSYS_DokladZaznam::FKontrolaRiadok(int n, int r) {
  return (n == nCislo_subjektu && r == nOverenyRiadok) || KontrolaRiadkov(n, {r});
}

bool TSYS_DokladZaznam::KontrolaRiadku(int n, int r) {
  return FKontrolaRiadok(n, r) && (!pPohladDokladu || pPohladDokladu->FKontrolaRiadok(n, r));
}

// One statement for all the numbers a save wrote; the lowest taken one is reported.
bool TSYS_DokladZaznam::KontrolaRiadkov(int n, const QList<int>& aRiadky) {
  if (n == 0)
    return false;
  if (n == nCislo_subjektu && NovyZaznam()) {
    if (!KontrolaRiadkovNovych(aRiadky))
      return false;
    // A new record's lines are all in the record: no session can have written a line
    // of a register row not committed yet, and the line table's unique key is checked
    // at commit anyway. So a run's record whose lines nobody reads back needs nothing
    // of the server here, and neither does a save in a transaction of its own: it
    // counts its totals from its lines (ObnovSucty) and reads its line back with the
    // commit, so that its writes and its header go in the commit's trip. A save
    // inside a longer transaction reads its line back with the check.
    if (bBezCitaniaPoloziek)
      return true;
    if (SYS_ConnectionForm->TranCount() == 1) {
      // The answer comes while the save's FUpdate runs: its own transaction commits
      // there, at once, as it has reads at its commit.
      if (bCitatZapisany && aRiadky.size() == 1 && !sRiadokSql.isEmpty())
        Polozka.Connection()->ReadAtCommit(
            sRiadokSql,
            {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("riadok"), aRiadky.first()}},
            [this](const TSYS_Result& r) { zapisany = r; });
      return true;
    }
  }
  QString sStatement;
  try {
    TabulkaPolozky(n);
    TSYS_Connection& c = *Polozka.Connection();
    c.AdvisoryLock(TLockKind::Riadky, n);
    QStringList aText;
    for (int r : aRiadky)
      aText << QString::number(r);
    TSYS_Params params{{QStringLiteral("cs"), n},
                       {QStringLiteral("riadky"), ArrayLiteral(aText)}};
    // The one line the save wrote, when it is the current one, is read back with the
    // check, in its trip: its stored values then need no trip after the commit.
    const bool bCitat = bCitatZapisany && aRiadky.size() == 1 && n == nCislo_subjektu && !sRiadokSql.isEmpty();
    // So is the register row's version, which the save then reads with its commit no more.
    sStatement = bCitat ? CitanieSKontrolou(aRiadky.first()) : sKontrolaRiadokSql;
    if (bCitat) {
      params.Set(QStringLiteral("cislo_subjektu"), n);
      params.Set(QStringLiteral("riadok"), aRiadky.first());
    }
    // The totals the save counts next travel behind the check, in its trip, after
    // the lines' writes; a write of the lines before they are asked drops the answer.
    if (bSuctyVopred && n == nCislo_subjektu && (nZapisane > 0 || sMode == QLatin1String("I")) &&
        !SuctySql().isEmpty())
      c.ReadAhead({{sSuctySql, {{sCisloSubjektu, nCislo_subjektu}}, {}, {}}});
    const TSYS_Result r = c.Exec(sStatement, params);
    const int nObsadeny = bCitat ? r.ColumnCount() - 1 : 0;
    if (r.RowCount() > 0 && !r.IsNull(0, nObsadeny)) {
      SYS_Error->SetFail(QStringLiteral("Riadok č. %1 už existuje !").arg(r.AsInteger(0, nObsadeny)));
      return false;
    }
    if (bCitat) {
      zapisany = r;
      VerziaPrecitana(r.Value(0, nObsadeny - 1));
    }
    return true;
  } catch (const EDatabase& e) {
    // The lines' writes travel with the check: their failure is the save's, not the check's.
    if (e.sStatement != sStatement)
      throw;
    SYS_Error->SetFail(FailText(sChybaCisla, e.Text()));
    return false;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaCisla, ExceptionText(std::current_exception())));
    return false;
  }
}

namespace {
// While it lives, the read of a new line's number goes ahead of its turn: it travels
// with the first statement the hooks before the numbering send (an accounting
// document's closed-period check), behind it. Forgotten when nobody asked it.
class TRiadokVopred {
public:
  TRiadokVopred(TSYS_Connection& connection, const QString& sSql, int nCislo) : c(connection) {
    if (sSql.isEmpty())
      return;
    c.ReadAhead({{sSql, {{QStringLiteral("cs"), nCislo}}, {}, {}}});
    bVopred = true;
  }
  ~TRiadokVopred() {
    if (bVopred)
      c.ForgetReadAhead();
  }
  TRiadokVopred(const TRiadokVopred&) = delete;
  TRiadokVopred& operator=(const TRiadokVopred&) = delete;

private:
  TSYS_Connection& c;
  bool bVopred = false;
};
} // namespace

QString TSYS_DokladZaznam::NextRiadokVopred() {
  const bool bPostnute = Polozka.Active() && Polozka.UpdatesPending();
  // Asked outside a transaction only, as the numbering is: inside one a later lock
  // would drop it anyway.
  if (nCislo_subjektu == 0 || ((bPostnute || bMaxPlati) && nCislo_subjektu == nUlozenyMaxSubjekt) ||
      Polozka.Connection()->InTransaction())
    return {};
  TabulkaPolozky(nCislo_subjektu);
  return sNextRiadokSql;
}

bool TSYS_DokladZaznam::FResetPolozka() {
  // The number read with the commit serves only the new line that follows the save.
  bMaxPlati = std::exchange(bMaxPoCommite, false);
  const auto plati = qScopeGuard([this] { bMaxPlati = false; });
  try {
    const QString sNextRiadok = NextRiadokVopred();
    // A document code writes line by line, shown in no window: the session's code
    // lists its lines look up are checked with the trip that reads the line's number,
    // as a window checks them for each record it begins, so that the line's codes and
    // lists set by code come from what is kept and another session's change is seen
    // at the next line.
    const bool bZoznamy = !pPohlad && !sNextRiadok.isEmpty() &&
                          Polozka.Connection() == &SYS_ConnectionForm->SQLConnect && TSYS_ZoznamySedenia::NovyRiadok();
    const TRiadokVopred vopred(*Polozka.Connection(), sNextRiadok, nCislo_subjektu);
    const TSYS_ParametreSedenia::TPouzitie parametre;
    if (!Hook(&TSYS_DokladZaznam::FBeforeResetPolozka, &TSYS_DokladPohlad::FBeforeResetPolozka,
              &TSYS_DokladZaznam::RamecBeforeResetPolozka))
      return false;
    if (Polozka.State() != TDataSetState::Browse) {
      SYS_Error->SetFail(QStringLiteral("Riadok treba najprv uložiť !"));
      return false;
    }
    bPridatPolozku = true;
    try {
      Polozka.Append();
    } catch (...) {
      bPridatPolozku = false;
      throw;
    }
    bPridatPolozku = false;
    Polozka.FieldByName(sCisloSubjektu).SetAsInteger(nCislo_subjektu);
    const int n = pPohladDokladu ? pPohladDokladu->FGetNextRiadok(nCislo_subjektu) : FGetNextRiadok(nCislo_subjektu);
    if (bZoznamy)
      TSYS_ZoznamySedenia::Prevezmi();
    if (n < 1) {
      Polozka.Cancel();
      return false;
    }
    Polozka.FieldByName(sRiadok).SetAsInteger(n);
    if (!Hook(&TSYS_DokladZaznam::FAfterResetPolozka, &TSYS_DokladPohlad::FAfterResetPolozka)) {
      Polozka.Cancel();
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri pridaní nového riadku !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladZaznam::PostPolozka() {
  if (!Polozka.Editing())
    return true;
  if (!KontrolaPolozky())
    return false;
  const bool bNovy = Polozka.State() == TDataSetState::Insert;
  Polozka.Post();
  const TBookmark b = Polozka.GetBookmark();
  if (!sPostnute.contains(b)) {
    sPostnute.insert(b);
    aPostnute.append({b, bNovy});
  }
  return true;
}

// ---- save

bool TSYS_DokladZaznam::FUpdate(bool bKontrola, const QString& sRokZaznamu) {
  // The line's checks come before the record's save and read the same parameters.
  const TSYS_ParametreSedenia::TUlozenie parametre;
  const bool bRiadok = Polozka.Editing();
  if (bKontrola && bRiadok && nCislo_zlozky >= 1 && !KontrolaPolozky())
    return false;
  bRiadokUkladany = bRiadok;
  nZapisane = 0;
  bZapisanyAktualny = false;
  zapisany.reset();
  nanovo.reset();
  const bool bOk = TSYS_Zaznam::FUpdate(bKontrola, sRokZaznamu);
  bRiadokUkladany = bZapisanyAktualny = false;
  nZapisane = 0;
  zapisany.reset();
  return bOk;
}

// The edited line and every pending line change, after the register row and before
// the header; the line numbers are checked once the lines are in the table, the
// current line's through FKontrolaRiadok too.
void TSYS_DokladZaznam::WriteDetail(bool bKontrola) {
  {
    const QScopedValueRollback<bool> vopred(bSuctyVopred, true);
    ZapisPolozky(bKontrola);
  }
  // A new record's totals are its lines' too, 0 when it has none.
  if (nZapisane > 0 || sMode == QLatin1String("I"))
    ObnovSucty();
}

const QString& TSYS_DokladZaznam::SuctySql() {
  if (!bSuctySql) {
    sSuctySql = Popis.CitanieSuctov(PopisPolozky);
    bSuctySql = true;
  }
  return sSuctySql;
}

void TSYS_DokladZaznam::ObnovSucty() {
  if (SuctySql().isEmpty())
    return;
  if (NovyZaznam() && SuctyZRiadkov(Popis, Hlavicka, Polozka))
    return;
  const TSYS_Result r = Hlavicka.Connection()->Exec(sSuctySql, {{sCisloSubjektu, nCislo_subjektu}});
  for (int i = 0; i < r.ColumnCount(); ++i)
    Hlavicka.FieldByName(r.ColumnName(i)).SetValue(r.Value(0, i));
}

// A save without checks (an import) writes no amount beyond the cent either.
void TSYS_DokladZaznam::KontrolaCentov() const {
  if (nZapisane == 0)
    return;
  for (const QString& s : PopisPolozky.Sumy()) {
    const QVariantList a = Polozka.PendingValues(s);
    if (!std::all_of(a.begin(), a.end(), &TSYS_ZaznamPopis::VCentoch))
      throw EKolmar(TSYS_ZaznamPopis::sViacAkoCenty);
  }
}

void TSYS_DokladZaznam::ZapisPolozky(bool bKontrola) {
  zapisany.reset();
  if (!Polozka.Active())
    return;
  if (bRiadokUkladany) {
    Polozka.FieldByName(sCisloSubjektu).SetAsInteger(nCislo_subjektu);
    if (bKontrola && !Hook(&TSYS_DokladZaznam::FBeforeUpdatePolozka, &TSYS_DokladPohlad::FBeforeUpdatePolozka,
                           &TSYS_DokladZaznam::RamecBeforeUpdatePolozka))
      throw EKolmar(sNeuspesne);
    Polozka.Post();
  }
  if (bKontrola)
    PripravPostnute();
  const QVariantList aZapisane = Polozka.PendingValues(sRiadok);
  nZapisane = int(aZapisane.size());
  KontrolaCentov();
  if (Polozka.UpdatesPending()) {
    SetPendingCisloSubjektu();
    if (!ZapisNoveNeskor())
      Polozka.ApplyUpdates();
  }
  if (Polozka.IsEmpty())
    return;
  const int nRiadok = Polozka.FieldByName(sRiadok).AsInteger();
  QList<int> aOstatne;
  for (const QVariant& v : aZapisane)
    if (v.toInt() != nRiadok)
      aOstatne << v.toInt();
  bZapisanyAktualny = nZapisane == 1 && aOstatne.isEmpty();
  if (!aOstatne.isEmpty()) {
    // One statement checks every number written, the current line's too, which its
    // hook then need not ask again.
    if (!KontrolaRiadkov(nCislo_subjektu, aOstatne << nRiadok))
      throw EKolmar(sNeuspesne);
    const QScopedValueRollback<int> overeny(nOverenyRiadok, nRiadok);
    if (!KontrolaRiadku(nCislo_subjektu, nRiadok))
      throw EKolmar(sNeuspesne);
    return;
  }
  const QScopedValueRollback<bool> citat(bCitatZapisany, bZapisanyAktualny);
  if (!KontrolaRiadku(nCislo_subjektu, nRiadok))
    throw EKolmar(sNeuspesne);
}

QVariantList TSYS_DokladZaznam::UkladaneHodnoty(const QString& sPole) const {
  const TSYS_Field* pPole = Polozka.Active() ? Polozka.FindField(sPole) : nullptr;
  if (!pPole)
    return {};
  QVariantList a = Polozka.PendingValues(sPole);
  if (bRiadokUkladany)
    a << pPole->Value();
  return a;
}

// Lines posted before the record had its number take it now.
void TSYS_DokladZaznam::SetPendingCisloSubjektu() {
  const QVariantList a = Polozka.PendingValues(sCisloSubjektu);
  if (std::all_of(a.begin(), a.end(), [this](const QVariant& v) { return v.toInt() == nCislo_subjektu; }))
    return;
  const QScopedValueRollback<bool> cislo(bUpravaPostnutych, true);
  const TBookmark nCurrent = Polozka.GetBookmark();
  Polozka.DisableControls();
  try {
    for (Polozka.First(); !Polozka.Eof(); Polozka.Next()) {
      TSYS_Field& f = Polozka.FieldByName(sCisloSubjektu);
      if (f.AsInteger() == nCislo_subjektu)
        continue;
      Polozka.Edit();
      f.SetAsInteger(nCislo_subjektu);
      Polozka.Post();
    }
    Polozka.GotoBookmark(nCurrent);
  } catch (...) {
    Polozka.EnableControls();
    throw;
  }
  Polozka.EnableControls();
}

void TSYS_DokladZaznam::PripravPostnute() {
  if (aPostnute.isEmpty())
    return;
  const TBookmark nCurrent = Polozka.GetBookmark();
  const QScopedValueRollback<bool> uprava(bUpravaPostnutych, true);
  const QString sMode = sModeP;
  try {
    for (const TPostnuty& p : std::as_const(aPostnute)) {
      Polozka.GotoBookmark(p.riadok);
      Polozka.Edit();
      sModeP = p.bNovy ? QStringLiteral("I") : QStringLiteral("U");
      Polozka.FieldByName(sCisloSubjektu).SetAsInteger(nCislo_subjektu);
      if (!Hook(&TSYS_DokladZaznam::FBeforeUpdatePolozka, &TSYS_DokladPohlad::FBeforeUpdatePolozka,
                &TSYS_DokladZaznam::RamecBeforeUpdatePolozka))
        throw EKolmar(sNeuspesne);
      Polozka.Post();
    }
  } catch (...) {
    // The refused line keeps what it was posted with; the failed save drops the lines anyway.
    Polozka.Cancel();
    sModeP = sMode;
    throw;
  }
  sModeP = sMode;
  Polozka.GotoBookmark(nCurrent);
}

bool TSYS_DokladZaznam::CeleNanovo() const { return bRefreshPolozka || (nZapisane > 0 && !bZapisanyAktualny); }

void TSYS_DokladZaznam::ReadDetailAtCommit(TSYS_Connection& c, const std::weak_ptr<bool>& zije) {
  nanovo.reset();
  bMaxPoCommite = false;
  // Read after every write of the transaction and under its locks, the highest number
  // is the one a read right after the commit gives, for the new line started at once.
  if (pPohladDokladu && pPohladDokladu->FRiadokPoUlozeni() && nCislo_subjektu != 0 && !bBezCitaniaPoloziek) {
    TabulkaPolozky(nCislo_subjektu);
    const int n = nCislo_subjektu;
    c.ReadAtCommit(sNextRiadokSql, {{QStringLiteral("cs"), n}}, [this, zije, n](const TSYS_Result& r) {
      if (zije.expired())
        return;
      nUlozenyMax = r.RowCount() > 0 ? int(r.Value(0, 0).toInt()) : 0;
      nUlozenyMaxSubjekt = n;
      bMaxPoCommite = true;
    });
  }
  if (!Polozka.Active() || !CeleNanovo() || bBezCitaniaPoloziek)
    return;
  TSYS_Params params = Polozka.Params;
  params.Set(sCisloSubjektu, nCislo_subjektu);
  c.ReadAtCommit(Polozka.SQL.join(QLatin1Char('\n')), params, [this, zije](const TSYS_Result& r) {
    if (!zije.expired())
      nanovo = r;
  });
}

void TSYS_DokladZaznam::CommitDetail() {
  if (!Polozka.Active())
    return;
  aPostnute.clear();
  sPostnute.clear();
  Polozka.CommitUpdates();
  // The lines' own numbers and joined columns as stored: of the one line written
  // when that is the current one, else of every line, read with the commit where
  // the save had a transaction of its own.
  const bool bCele = CeleNanovo();
  bRefreshPolozka = false;
  if (nanovo) {
    const TSYS_Result r = std::move(*nanovo);
    nanovo.reset();
    ReopenPolozka(&r);
  } else if (!bBezCitaniaPoloziek && (bCele || (nZapisane > 0 && !ReadSavedLine()))) {
    ReopenPolozka();
  }
}

// A failed save drops the line changes (a new line goes; adding it again numbers it
// anew); after a failed commit the edited line comes back for another try.
void TSYS_DokladZaznam::UndoDetail(bool bCommitFailed) {
  if (!Polozka.Active())
    return;
  if (bCommitFailed) {
    if (bRiadokUkladany && !Polozka.Editing())
      Polozka.Edit();
    return;
  }
  if (Polozka.UpdatesPending())
    Polozka.CancelUpdates();
  aPostnute.clear();
  sPostnute.clear();
}

// ---- deleting a line

bool TSYS_DokladZaznam::FDeletePolozka(bool bKontrola, const QString& sRokZaznamu) {
  const QString sRok = sRokZaznamu.isEmpty() ? SYS_Global->sRok : sRokZaznamu;
  if (Hlavicka.Editing() || Polozka.Editing() || !Polozka.Active()) {
    SYS_Error->SetFail(QStringLiteral("Záznam treba najprv uložiť !"));
    return false;
  }
  if (bKontrola && !Hook(&TSYS_DokladZaznam::FBeforeDeletePolozka, &TSYS_DokladPohlad::FBeforeDeletePolozka,
                         &TSYS_DokladZaznam::RamecBeforeDeletePolozka))
    return false;
  TSYS_WaitCursor cursor;
  qint64 nNewTS = 0;
  // A failure reported in the body (the lock test, a hook's) rolls back without a second message.
  const bool bOk = Transakcia(QStringLiteral("Chyba pri vymazaní riadku !"), [&] {
    if (ZmenilIny(ReadTS(true))) {
      SYS_Error->SetFail(QStringLiteral("Záznam už aktualizoval iný užívateľ !"));
      return;
    }
    if (bKontrola &&
        !Hook(&TSYS_DokladZaznam::FBeforeDeletePolozkaInTrans, &TSYS_DokladPohlad::FBeforeDeletePolozkaInTrans,
              &TSYS_DokladZaznam::RamecBeforeDeletePolozkaInTrans))
      throw EKolmar(QStringLiteral("Chyba pred vymazaním záznamu, pôvodné údaje boli obnovené !"));
    if (Polozka.DeleteSQL.isEmpty())
      Polozka.DeleteSQL = QStringList{QStringLiteral("DELETE FROM ") + TabulkaPolozky(nCislo_subjektu) +
                                      QStringLiteral(" WHERE cislo_objektu = :OLD_cislo_objektu")};
    Polozka.Delete();
    Polozka.ApplyUpdates();
    Hlavicka.Edit();
    ObnovSucty();
    if (!Hook(&TSYS_DokladZaznam::FAfterDeletePolozka, &TSYS_DokladPohlad::FAfterDeletePolozka,
              &TSYS_DokladZaznam::RamecAfterDeletePolozka))
      throw EKolmar(sChybaPoVymazani);
    Hlavicka.Post();
    if (Hlavicka.UpdatesPending())
      Hlavicka.ApplyUpdates();
    if (!Hook(&TSYS_DokladZaznam::FAfterDeletePolozkaUpdate, &TSYS_DokladPohlad::FAfterDeletePolozkaUpdate))
      throw EKolmar(sChybaPoVymazani);
    int nID = nCislo_subjektu;
    if (!SYS_ConnectionForm->FUpdateSubjekty(sMode, nID, Hlavicka.FieldByName(QStringLiteral("REFER")).AsString(),
                                             Hlavicka.FieldByName(QStringLiteral("NAZOV")).AsString(), nCislo_zlozky,
                                             bKontrola && bVizualny, sRok))
      throw EKolmar(QStringLiteral("Chyba pri vykonaní funkcie FUpdateSubjekty !"));
    nNewTS = ReadTS(false);
  });
  try {
    if (!bOk)
      throw EAbort();
    nTS = nNewTS;
    Hlavicka.CommitUpdates();
    Polozka.CommitUpdates();
    if (bRefreshPolozka) {
      bRefreshPolozka = false;
      ReopenPolozka();
    }
    return true;
  } catch (...) {
    if (bOk)
      SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní riadku !"), ExceptionText(std::current_exception())));
    if (Hlavicka.Editing())
      Hlavicka.Cancel();
    if (Hlavicka.UpdatesPending())
      Hlavicka.CancelUpdates();
    if (Polozka.UpdatesPending())
      Polozka.CancelUpdates(); // the deleted line comes back
    return false;
  }
}

// ---- records a run writes many of

bool TSYS_DokladZaznam::NovyZaznam() const { return Ukladanie() && sMode == QLatin1String("I"); }

bool TSYS_DokladZaznam::KontrolaRiadkovNovych(const QList<int>& aRiadky) {
  const int nField = Polozka.FieldByName(sRiadok).Index();
  QList<int> aDvakrat;
  for (int r : aRiadky) {
    int nPocet = 0;
    for (int i = 0; i < Polozka.RecordCount(); ++i)
      if (Polozka.RowValue(i, nField).toInt() == r)
        ++nPocet;
    if (nPocet > 1)
      aDvakrat << r;
  }
  if (aDvakrat.isEmpty())
    return true;
  SYS_Error->SetFail(QStringLiteral("Riadok č. %1 už existuje !").arg(*std::min_element(aDvakrat.begin(), aDvakrat.end())));
  return false;
}

bool TSYS_DokladZaznam::ZapisNoveNeskor() {
  if (!bBezCitaniaPoloziek || !NovyZaznam() || !Hlavicka.Connection()->InTransaction())
    return false;
  const QString sSql = Polozka.InsertSQL.join(QLatin1Char('\n'));
  const QStringList aNames = TSqlText::Parse(sSql).aNames;
  if (sSql.trimmed().isEmpty() ||
      std::any_of(aNames.begin(), aNames.end(), [this](const QString& s) { return !Polozka.FindField(s); }))
    return false;
  const std::vector<TSYS_DataSet::TPendingChange> a = Polozka.PendingChanges(aNames);
  if (std::any_of(a.begin(), a.end(), [](const auto& z) { return !z.aStored.isEmpty() || z.aPosted.isEmpty(); }))
    return false;
  for (const TSYS_DataSet::TPendingChange& z : a) {
    TSYS_Params p;
    for (qsizetype i = 0; i < aNames.size(); ++i)
      p.Set(aNames[i], z.aPosted[i]);
    Hlavicka.Connection()->ExecLater(sSql, p);
  }
  return true;
}

// ---- the check of the one line read back

// The number :riadok of record :cs when the record holds it more than once, else
// NULL. The number is a parameter of its own, not an array: a plan the server keeps
// for the statement knows no array's length and guesses ten numbers, which makes it
// dearer than one planned for the values, so the server would plan the line's
// read-back with its joins anew at every line save, which took it longer than all
// the rest of the save.
QString TSYS_DokladZaznam::KontrolaJednehoRiadku(const QString& sTabulka) {
  return QStringLiteral("SELECT CASE WHEN count(*) > 1 THEN cast(:riadok AS integer) END FROM ") + sTabulka +
         QStringLiteral(" WHERE ") + sTabulka + QStringLiteral(".cislo_subjektu = :cs AND ") + sTabulka +
         QStringLiteral(".riadok = :riadok");
}

// The server keeps one plan of a statement it runs often, made with the sizes its
// tables had then. A plan made while a new firm's VAT records were a few pages reads
// them through, and would go on reading them through as one long document adds its
// records. So the read-back of lines from the 1 024th on is a statement of its own
// for each doubling of the line number (its join's name), planned anew at that size.
QString TSYS_DokladZaznam::CitanieSKontrolou(int nRiadok) const {
  constexpr unsigned nPrvaVelkost = 1024;
  const unsigned nVelkost = unsigned(std::max(nRiadok, 0));
  const QString sMeno = nVelkost < nPrvaVelkost ? QStringLiteral("k")
                                                : QStringLiteral("k%1").arg(std::bit_width(nVelkost));
  return QStringLiteral("SELECT x.*, ") + VerziaStlpec(QStringLiteral("cs")) + QStringLiteral(", ") + sMeno +
         QStringLiteral(".riadok AS kolmar_obsadeny FROM (SELECT (") + sKontrolaJednehoSql +
         QStringLiteral(") AS riadok) ") + sMeno + QStringLiteral(" LEFT JOIN (") + sRiadokSql +
         QStringLiteral(") x ON true");
}
