#include "system/data/records/SYS_Zaznam.h"


#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/records/SYS_CislovanieZlozky.h"
#include "system/data/records/SYS_CitaniaResetu.h"
#include "system/data/connection/SYS_CitaniaSpolu.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/data/connection/SYS_PrecitaneUlozenia.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_ZlozkaZapisu.h"

#include <QHash>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>
#include <typeinfo>

namespace {

const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");
const QString sHistoria = QStringLiteral("Uloženie záznamu do histórie zmien nebolo úspešné !");
const QString sCisloSubjektu = QStringLiteral("CISLO_SUBJEKTU");

// The check before the header is written refused and said why: the save rolls back
// and adds nothing to the reason, as after a refusal in FKontrola.
struct EOdmietnute : EAbort {};

// The save's first trip found the stored parameters changed since its checks took
// them: its transaction ends with nothing written, and the save starts again.
struct EParametreZmenene : EAbort {};

// Reads a without those of b (the same statement and parameters): a save's own reads
// without those asked ahead already, the reads asked ahead without those the own
// reads answer.
QList<TSYS_Connection::TRead> BezCitani(QList<TSYS_Connection::TRead> a, const QList<TSYS_Connection::TRead>& b);

// The register row's version and year.
const QString sVerzia = QStringLiteral("SELECT cast(ts AS bigint) AS ts, coalesce(rok, 0) AS rok FROM ksz.subjekty "
                                       "WHERE cislo_subjektu = :cs");

TSYS_Connection* Work() { return SYS_ConnectionForm ? &SYS_ConnectionForm->SQLConnect : nullptr; }

const QString sChybaVymazu = QStringLiteral("Chyba pri vymazaní záznamu !");

// A table or column name of the catalogue, checked before it goes into SQL.
QString CatalogueName(const QString& sName) { return CheckedIdentifier(sName.trimmed().toLower()); }

// The column part of a relation's attribute ("schema.table.column" or "column").
QString AttributeColumn(const QString& sAtribut) {
  const QString s = sAtribut.trimmed();
  return CatalogueName(s.mid(s.lastIndexOf(QLatin1Char('.')) + 1));
}

// The line table of class nTrieda, or empty for a class without lines or whose lines
// no form edits yet (they go with their header by the table's own cascade).
QString TabulkaPoloziek(int nTrieda) {
  if (UdajTriedy(nTrieda, "typ_triedy") != QLatin1String("D") || UdajTriedy(nTrieda, "tabulka_polozka").isEmpty())
    return {};
  return TabulkaTriedy(nTrieda, "tabulka_polozka");
}

// The records aCisla as the deletion reads them in its first trip: each one's
// folder, class and year (zaznamy), and the relations of their folders (vztahy),
// which name the tables that may refer to them.
struct TMazane {
  TSYS_Result zaznamy; // cislo_subjektu, zlozka, trieda, rok
  TSYS_Result vztahy;  // zlozka, nazov_right, typ, tabulka_hlavicka, tabulka_polozka, atribut, typ_triedy
  // The numbers of the records of folder or class n (column nStlpec of zaznamy).
  QList<int> Cisla(int nStlpec, int n) const {
    QList<int> a;
    for (int i = 0; i < zaznamy.RowCount(); ++i)
      if (zaznamy.AsInteger(i, nStlpec) == n)
        a << int(zaznamy.AsInteger(i, 0));
    return a;
  }
  // The distinct values of column nStlpec of zaznamy, in their order.
  QList<int> Rozne(int nStlpec) const {
    QList<int> a;
    for (int i = 0; i < zaznamy.RowCount(); ++i)
      if (!a.contains(int(zaznamy.AsInteger(i, nStlpec))))
        a << int(zaznamy.AsInteger(i, nStlpec));
    return a;
  }
};

TMazane PrecitajMazane(TSYS_Connection& c, const QString& sCisla) {
  const TSYS_Params p{{QStringLiteral("cisla"), sCisla}};
  QList<TSYS_Connection::TRead> a{
      {QStringLiteral("SELECT s.cislo_subjektu, s.zlozka, coalesce(z.trieda, 0), coalesce(s.rok, 0) FROM ksz.subjekty s "
                      "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                      "WHERE s.cislo_subjektu = ANY(CAST(:cisla AS integer[])) AND coalesce(s.zlozka, 0) <> 0 "
                      "ORDER BY s.cislo_subjektu"),
       p, {}, {}},
      {QStringLiteral("SELECT vz.cislo_zlozky, v.nazov_right, v.typ, t.tabulka_hlavicka, t.tabulka_polozka, "
                      "COALESCE(v.atribut_real, v.atribut), t.typ_triedy "
                      "FROM ksz.vztahy_zlozky vz JOIN ksz.vztahy v ON v.cislo_vztahu = vz.cislo_vztahu "
                      "JOIN ksz.triedy t ON t.cislo_triedy = v.trieda "
                      "WHERE vz.cislo_zlozky IN (SELECT zlozka FROM ksz.subjekty "
                      "WHERE cislo_subjektu = ANY(CAST(:cisla AS integer[]))) ORDER BY v.cislo_vztahu, vz.cislo_zlozky"),
       p, {}, {}}};
  c.ExecReads(a);
  for (const TSYS_Connection::TRead& r : std::as_const(a))
    if (r.error)
      throw *r.error;
  return {a[0].result, a[1].result};
}

// No table the records' folders are related to refers to any of them, and with
// bUzavierka no record's year is closed for its class; raises EKolmar with the
// reason. The references of all records are asked in one trip.
void KontrolaVymazu(TSYS_Connection& c, const TMazane& m, bool bUzavierka) {
  const TSYS_Result& vztahy = m.vztahy;
  QList<TSYS_Connection::TRead> a;
  for (int i = 0; i < vztahy.RowCount(); ++i) {
    const bool bPolozka = vztahy.AsString(i, 2).trimmed() == QLatin1String("P");
    const QString sTabulka = CatalogueName(vztahy.AsString(i, bPolozka ? 4 : 3));
    const bool bKarta = vztahy.AsString(i, 6).trimmed() == QLatin1String("K");
    a.append({QStringLiteral("SELECT %1.%2 FROM %1 WHERE %1.%3 = ANY(CAST(:cisla AS integer[])) LIMIT 1")
                  .arg(sTabulka, bKarta ? QStringLiteral("rok") : QStringLiteral("cislo_subjektu"),
                       AttributeColumn(vztahy.AsString(i, 5))),
              {{QStringLiteral("cisla"), IntArrayToSQLArray(m.Cisla(1, int(vztahy.AsInteger(i, 0))))}},
              {},
              {}});
  }
  if (!a.isEmpty())
    c.ExecReads(a);
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i].error)
      throw *a[i].error;
    if (a[i].result.RowCount() > 0)
      throw EKolmar(QStringLiteral("Tabuľka \"") + vztahy.AsString(int(i), 1) +
                    QStringLiteral("\" už obsahuje referenciu na tento záznam !"));
  }
  if (!bUzavierka)
    return;
  for (int i = 0; i < m.zaznamy.RowCount(); ++i) {
    const QString sUzavierka =
        SYS_ConnectionForm->FKontrolaUzavierky(int(m.zaznamy.AsInteger(i, 3)), int(m.zaznamy.AsInteger(i, 2)));
    if (!sUzavierka.isEmpty())
      throw EKolmar(sUzavierka);
  }
}

// The first trip of a save, which asks in one what the save needs answered before
// it writes: the register row's version under the save's lock of the row with the
// lock of the record's folder row and what the register's write needs of it (a
// stored record), or the folder's row alone under its lock (a new record, unless the
// transaction holds it already), all held for the transaction; the register numbers
// of the nRezervovat records the save numbers; for a record numbered by the folder in
// year *psRok, the folder's highest code, read right behind the lock by the mask the
// folder had last (the session's first time, with the mask); for a stored record, whether another record of the folder has
// the code sRefer the register will write (*pObsadena), checked behind the locks
// that keep others from writing the folder; and behind them the reads aVopred asked
// ahead, and last the record's own reads aVlastne (CitaniaUlozenia), with their
// locks, whose answers wait for the hooks that ask them. The version (0: a new record, or a
// stored one gone).
// The reads of the save's first trip a, with the reads aVopred asked ahead and the
// save's own aVlastne, as RezervujCisla sends them; where the trip checks the
// fingerprint of the parameters (the last of aVlastne), it goes in one statement,
// last, behind every lock of the trip, with a stored record's code check (a[iKontrola])
// or else with the numbers a new record's save reserves.
void CitaniaPrvejCesty(TSYS_Connection& c, int nRezervovat, qsizetype iKontrola, QList<TSYS_Connection::TRead>& a,
                       const QList<TSYS_Connection::TRead>& aVopred, const QList<TSYS_Connection::TRead>& aVlastne) {
  const bool bOverenie = !aVlastne.isEmpty() && TSYS_ParametreSedenia::JeOverenie(aVlastne.last());
  const int nSOverenim = iKontrola < 0 && bOverenie ? SYS_ConnectionForm->NaRezervovanie(nRezervovat) : 0;
  if (!bOverenie || (iKontrola < 0 && nSOverenim == 0)) {
    SYS_ConnectionForm->RezervujCisla(nRezervovat, a, aVopred, aVlastne);
    return;
  }
  QList<TSYS_Connection::TRead> aBezOverenia = aVlastne;
  QList<TSYS_Connection::TRead> aNakoniec{
      iKontrola >= 0 ? a.takeAt(iKontrola)
                     : TSYS_Connection::TRead{QStringLiteral("SELECT ") + TSYS_ConnectionForm::RezervaciaStlpec(),
                                              {{QStringLiteral("rezervovat"), nSOverenim}}, {}, {}}};
  TSYS_ParametreSedenia::PridajOverenie(aNakoniec.first(), aBezOverenia.takeLast());
  c.ExecReads(a, aVopred, aBezOverenia, aNakoniec);
  const TSYS_Connection::TRead posledne = aNakoniec.first();
  if (iKontrola >= 0)
    a.insert(iKontrola, posledne);
  for (const TSYS_Connection::TRead& r : std::as_const(a) + aNakoniec)
    if (r.error)
      throw *r.error;
  if (iKontrola < 0 && posledne.result.RowCount() > 0)
    SYS_ConnectionForm->Rezervovane(posledne.result.AsString(0, 0));
  TSYS_ParametreSedenia::PrevezmiOverenie(c, posledne.result);
}

qint64 PrvaCesta(TSYS_Connection& c, int nCislo, int nZlozka, int nRezervovat, const QString* psRok,
                 const QString& sRefer, std::optional<bool>& obsadena, const QList<TSYS_Connection::TRead>& aVopred,
                 const QList<TSYS_Connection::TRead>& aVlastne,
                 const std::optional<TSYS_Connection::TRead>& soZaznamom) {
  QList<TSYS_Connection::TRead> a;
  QList<TSYS_Connection::TRead> aPredom = aVopred;
  const std::optional<TSYS_ZlozkaZapisu> drzana =
      nCislo == 0 ? TSYS_ZlozkaZapisu::Drzana(c, nZlozka) : std::optional<TSYS_ZlozkaZapisu>();
  if (!drzana)
    a.append(nCislo != 0 ? TSYS_Connection::TRead{TSYS_ZlozkaZapisu::Citanie(),
                                                  {{QStringLiteral("cs"), nCislo}, {QStringLiteral("zlozka"), nZlozka}},
                                                  {}, {}}
                         : TSYS_Connection::TRead{TSYS_ZlozkaZapisu::CitanieZlozky(),
                                                  {{QStringLiteral("zlozka"), nZlozka}}, {}, {}});
  // The parameter rows asked ahead (the year's closing row the year guard checks, a
  // global parameter) and the save's read that goes with the record are locked by the
  // same statement, right behind the lock.
  QList<TSYS_Connection::TRead> aMoje = aVlastne;
  std::optional<TSYS_CitaniaSpolu> spolu;
  if (!drzana) {
    std::optional<TSYS_Connection::TRead> mnohe;
    if (soZaznamom)
      if (const auto it = std::find_if(aMoje.begin(), aMoje.end(), [&](const auto& r) { return r.Rovnake(*soZaznamom); });
          it != aMoje.end()) {
        mnohe = *it;
        aMoje.erase(it);
      }
    spolu.emplace(a.first(), TSYS_ParametreSedenia::RiadkyParametrov(aPredom), std::move(mnohe));
  }
  const qsizetype iObsadena = nCislo != 0 ? a.size() : -1;
  // The numbers the save reserves come with the code's check, in its statement.
  const int nSKontrolou = iObsadena >= 0 ? SYS_ConnectionForm->NaRezervovanie(nRezervovat) : 0;
  if (iObsadena >= 0) {
    a.append({QStringLiteral("SELECT ksz.referencia_obsadena(:cs, :zlozka, CAST(:refer AS text))"),
              {{QStringLiteral("cs"), nCislo}, {QStringLiteral("zlozka"), nZlozka},
               {QStringLiteral("refer"), WithoutApostrophes(sRefer)}},
              {}, {}});
    if (nSKontrolou > 0) {
      a.last().sStatement += QStringLiteral(", ") + TSYS_ConnectionForm::RezervaciaStlpec();
      a.last().params.Set(QStringLiteral("rezervovat"), nSKontrolou);
    }
  }
  // A folder held already numbers after the code this transaction took last; the
  // session's first lock of the folder reads its mask with its highest code.
  const std::optional<TSYS_CislovanieZlozky> odhad =
      psRok && !drzana ? TSYS_ZlozkaZapisu::CislovanieOdhadom(c, nZlozka, *psRok) : std::optional<TSYS_CislovanieZlozky>();
  const std::optional<TSYS_Connection::TRead> kod =
      psRok && !drzana ? TSYS_ZlozkaZapisu::CitanieKodu(c, nZlozka, *psRok) : std::optional<TSYS_Connection::TRead>();
  if (kod)
    a.append(*kod);
  CitaniaPrvejCesty(c, nSKontrolou > 0 ? 0 : nRezervovat, iObsadena, a, aPredom, aMoje);
  if (spolu)
    spolu->Rozdel(c, a.first());
  if (nSKontrolou > 0 && a[iObsadena].result.RowCount() > 0)
    SYS_ConnectionForm->Rezervovane(a[iObsadena].result.AsString(0, 1));
  obsadena.reset();
  if (iObsadena >= 0 && a[iObsadena].result.RowCount() > 0)
    obsadena = a[iObsadena].result.Value(0, 0).toBool();
  qint64 nTS = 0;
  std::optional<TSYS_ZlozkaZapisu> z = drzana;
  if (!drzana && a.first().result.RowCount() > 0) {
    const TSYS_Result& r = a.first().result;
    nTS = r.Value(0, 0).toLongLong();
    if (nCislo != 0 && nTS != 0)
      TSYS_ZlozkaZapisu::DrzRokZaznamu(c, nCislo, int(r.AsInteger(0, 1)));
    z = TSYS_ZlozkaZapisu::Z(r);
    if (z)
      TSYS_ZlozkaZapisu::Drz(c, *z);
  }
  // The mask guessed is the folder's still: the code read goes with the lock.
  if (kod)
    TSYS_ZlozkaZapisu::DrzKod(c, *kod, [&] { return a.last().result; }, odhad, z, *psRok);
  return nTS;
}

// A record's reset asks many reads one after another, most of them independent and
// asked alike every time (the defaults, the numbering's proposal, the parameters and
// code lists they take): the reads the last reset asked go ahead together with its
// first statement, and those it asks now are noted for the next time. What it does
// not ask again is read in vain and forgotten at its end. A reset writes nothing and
// runs outside a transaction, where a read earlier than asked holds no lock longer.
// Kept per session, record class and step, so that a record made anew for every save by code
// asks ahead what the one before it asked.
// Per login too: another session may work in another database.
QList<TSYS_Connection::TRead>& Minule(const TSYS_Connection& c, const TSYS_Zaznam& z, char cKrok) {
  thread_local QHash<QByteArray, QList<TSYS_Connection::TRead>> m;
  return m[QByteArray::number(c.Session()) + ':' + typeid(z).name() + ':' + QByteArray::number(z.nCislo_triedy) +
           ':' + cKrok];
}

class TVopred {
public:
  TVopred(TSYS_Connection& connection, const TSYS_Zaznam& z, char cKrok)
      : c(connection), aMinule(Minule(connection, z, cKrok)) {
    c.ReadAhead(aMinule);
    pPred = c.SetReadLog(&aTeraz);
  }
  ~TVopred() {
    c.SetReadLog(pPred);
    c.ForgetReadAhead();
    aMinule = std::move(aTeraz);
  }
  TVopred(const TVopred&) = delete;
  TVopred& operator=(const TVopred&) = delete;

private:
  TSYS_Connection& c;
  QList<TSYS_Connection::TRead>& aMinule;
  QList<TSYS_Connection::TRead> aTeraz;
  QList<TSYS_Connection::TRead>* pPred = nullptr;
};

// The connection's statement savepoints off while a save runs in a transaction of
// its own (bVlastna), as they were before it once it ends.
class TSavepointyUlozenia {
public:
  TSavepointyUlozenia(TSYS_Connection& connection, bool bVlastna)
      : c(connection), bPred(bVlastna ? c.SetSavepoints(false) : std::optional<bool>()) {}
  ~TSavepointyUlozenia() {
    if (bPred)
      c.SetSavepoints(*bPred);
  }
  TSavepointyUlozenia(const TSavepointyUlozenia&) = delete;
  TSavepointyUlozenia& operator=(const TSavepointyUlozenia&) = delete;

private:
  TSYS_Connection& c;
  std::optional<bool> bPred;
};

} // namespace

QList<TSYS_Connection::TRead> CitaniaPoslednehoResetu(const TSYS_Connection& c, const TSYS_Zaznam& z) {
  return Minule(c, z, 'R');
}

TSYS_Zaznam::TSYS_Zaznam(TSYS_Connection* pConnection)
    : Hlavicka(pConnection ? pConnection : Work(), QStringLiteral("HLAVICKA")) {
  Hlavicka.bCachedUpdates = true;
  // New records start only through FReset.
  Hlavicka.BeforeInsert = [this](TSYS_DataSet&) {
    if (!bInsertOK)
      throw EAbort();
  };
  Hlavicka.OnStateChange = [this](TSYS_DataSet&) {
    sMode = Hlavicka.State() == TDataSetState::Insert ? QStringLiteral("I") : QStringLiteral("U");
    if (pPohlad)
      pPohlad->FStavZmeneny();
  };
  Hlavicka.BeforeEdit = [this](TSYS_DataSet&) {
    if (bVizualny && !bUkladanie && !(FCanEdit(false) && (!pPohlad || pPohlad->FCanEdit(false)))) {
      SYS_Error->SetFail(sCanEditMessage);
      throw EAbort();
    }
  };
}

// The view goes before the record: the header tells it nothing more.
TSYS_Zaznam::~TSYS_Zaznam() { Hlavicka.OnStateChange = nullptr; }

void TSYS_Zaznam::Vytvor() {
  VopredTriedyZapisov();
  if (!Popis.Prazdny())
    Popis.Vytvor(Hlavicka);
  NacitajTriedyZapisov();
}

bool TSYS_Zaznam::FCanEdit(bool bPolozka) {
  (void)bPolozka;
  return true;
}

bool TSYS_Zaznam::Vyplneny() {
  const std::optional<TSYS_ZaznamPopis::TNevyplneny> p = Popis.Nevyplneny(Hlavicka);
  if (!p)
    return true;
  return Odmietni(p->sSprava, p->sPole);
}

bool TSYS_Zaznam::Odmietni(const QString& sText, const QString& sPole) {
  SYS_Error->SetFail(sText);
  if (pPohlad)
    pPohlad->FOdmietnutePole(sPole);
  return false;
}

bool TSYS_Zaznam::Hook(bool (TSYS_Zaznam::*fZaznam)(), bool (TSYS_ZaznamPohlad::*fPohlad)(),
                       bool (TSYS_Zaznam::*fRamec)()) {
  return (!fRamec || (this->*fRamec)()) && (this->*fZaznam)() && (!pPohlad || (pPohlad->*fPohlad)());
}

// ---- load and reset

QList<TSYS_Connection::TRead> TSYS_Zaznam::CitaniaNacitania(int npCS) const {
  return {{ZlozkaSubjektuSql(), {{QStringLiteral("cislo"), npCS}}, {}, {}},
          {sVerzia, {{QStringLiteral("cs"), npCS}}, {}, {}}};
}

bool TSYS_Zaznam::FRetrieve(int npCS) {
  TSYS_WaitCursor cursor;
  TSYS_Connection& c = *Hlavicka.Connection();
  try {
    Hlavicka.Close();
    Hlavicka.SetParam(sCisloSubjektu, npCS);
    c.ReadAhead(CitaniaNacitania(npCS));
    Hlavicka.Open();
    if (Hlavicka.IsEmpty()) {
      SYS_Error->SetFail(QStringLiteral("Chyba - počet načítaných záznamov je 0 (trieda %1) !").arg(nCislo_triedy));
      Hlavicka.Close();
      c.ForgetReadAhead(); // nobody asks them now
      return false;
    }
    nCislo_subjektu = npCS;
    nTransakciaZapisu = 0;
    nCislo_zlozky = GetZlozkaSubjektu(npCS);
    int nRok = 0;
    nTS = ReadTS(false, &nRok);
    nYearSubjekt = nRok;
    const bool bOk = Hook(&TSYS_Zaznam::FAfterRetrieve, &TSYS_ZaznamPohlad::FAfterRetrieve);
    if (!bOk)
      c.ForgetReadAhead(); // a document that stops here reads no lines
    if (pPohlad)
      pPohlad->FZaznamZobrazeny();
    return bOk;
  } catch (...) {
    c.ForgetReadAhead();
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní záznamu pre subjekt %1 !").arg(npCS),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_Zaznam::ZmenilIny(qint64 nPrecitana) const {
  if (nTransakciaZapisu != 0 && nTransakciaZapisu == Hlavicka.Connection()->Transakcia())
    return false;
  return nPrecitana != nTS;
}

qint64 TSYS_Zaznam::ReadTS(bool bLock, int* pRok) const {
  const TSYS_Result r = Hlavicka.Connection()->Exec(
      sVerzia + (bLock ? QStringLiteral(" FOR UPDATE") : QString()),
      {{QStringLiteral("cs"), nCislo_subjektu}});
  if (r.RowCount() == 0)
    return 0;
  if (pRok)
    *pRok = r.Value(0, 1).toInt();
  return r.Value(0, 0).toLongLong();
}

bool TSYS_Zaznam::FReset(int nZlozka, const QString& sRokZaznamu) {
  const QString sRokNovy = sRokZaznamu.isEmpty() ? SYS_Global->sRok : sRokZaznamu;
  nYearSubjekt = sRokNovy.toInt();
  // A code list that could not be read leaves the new record's codes, rates or
  // defaults unfilled: the record is not begun.
  const TSYS_ZoznamySedenia::TStraz citania;
  bool bPridany = false;
  try {
    if (nZlozka < 1)
      throw EKolmar(QStringLiteral("Číslo zložky nie je zadané (0) !"));
    const TVopred vopred(*Hlavicka.Connection(), *this, 'R');
    const QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>> aStlpce = StlpceZapisovVopred();
    if (!Hook(&TSYS_Zaznam::FBeforeReset, &TSYS_ZaznamPohlad::FBeforeReset))
      return false;
    if (Hlavicka.Active()) {
      if (Hlavicka.Editing())
        Hlavicka.Cancel();
      Hlavicka.CancelUpdates();
    }
    // The header's editors hear of the new record once it is there, not of the closed
    // dataset between, which would turn each of them read-only and back.
    Hlavicka.DisableControls();
    try {
      Hlavicka.Close();
      Hlavicka.SetParam(sCisloSubjektu, 0);
      Hlavicka.OpenEmpty(); // no record has number 0
    } catch (...) {
      Hlavicka.EnableControls();
      throw;
    }
    Hlavicka.EnableControls();
    bInsertOK = true;
    try {
      Hlavicka.Append();
    } catch (...) {
      bInsertOK = false;
      throw;
    }
    bInsertOK = false;
    bPridany = true;
    nTS = 0;
    nTransakciaZapisu = 0;
    nCislo_subjektu = 0;
    nCislo_zlozky = nZlozka;
    Hlavicka.FieldByName(sCisloSubjektu).SetAsInteger(0);
    sNavrhRefer = bCisloPriUlozeni ? QString() : GetNextRefer(nZlozka, sRokNovy);
    Hlavicka.FieldByName(QStringLiteral("REFER")).SetAsString(sNavrhRefer);
    Popis.Predvolene(Hlavicka);
    if (!Hook(&TSYS_Zaznam::FAfterReset, &TSYS_ZaznamPohlad::FAfterReset, &TSYS_Zaznam::RamecAfterReset)) {
      Hlavicka.Cancel();
      return false;
    }
    if (pPohlad)
      pPohlad->FZaznamZobrazeny();
    PrevezmiStlpceZapisov(*Hlavicka.Connection(), aStlpce);
    if (citania.Zlyhalo())
      throw EKolmar(citania.Text());
    return true;
  } catch (...) {
    if (bPridany && Hlavicka.State() == TDataSetState::Insert)
      Hlavicka.Cancel(); // nothing half-filled stays
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri pridaní nového záznamu !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// ---- save

bool TSYS_Zaznam::FUpdate(bool bKontrola, const QString& sRokZaznamu) {
  // The parameters its checks and hooks read outside the transaction come from the session's.
  const TSYS_ParametreSedenia::TUlozenie parametre;
  const QString sRokZapisu = sRokZaznamu.isEmpty() ? SYS_Global->sRok : sRokZaznamu;
  if (nCislo_zlozky < 1) {
    SYS_Error->SetFail(QStringLiteral("Chyba - číslo zložky sa rovná nule !"));
    return false;
  }
  // The framework's checks come first: the fields the description requires, then the
  // form's (its required editors, a record written only by code); then the module's
  // checks of what was typed, where the form can put the focus on it, then what the
  // record needs wherever it is saved.
  if (bKontrola &&
      !(Vyplneny() && (!pPohlad || (pPohlad->KontrolaRamca() && pPohlad->FKontrola())) && FKontrola()))
    return false;

  TSYS_WaitCursor cursor;
  const QScopedValueRollback<bool> ukladanie(bUkladanie, true);
  // What a failed save gives back: the mode and number before it.
  const QString sOldMode = sMode;
  const int nOldCislo = nCislo_subjektu;
  const bool bOutermost = SYS_ConnectionForm->TranCount() == 0;
  qint64 nNewTS = 0;
  bool bParametreZmenene = false; // the checks ran with parameters changed since: run them again
  bool bZapisane = false; // all was written: a failure now is the commit's ...
  bool bZapisZlyhal = false; // ... unless a write that travelled with the commit failed
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      [&](const QString& sCause) {
        // Called while the failure is handled: its statement tells a write's failure
        // (the writes are rolled back like any failed write) from the commit's own.
        if (bZapisane) {
          try {
            std::rethrow_exception(std::current_exception());
          } catch (const EDatabase& e) {
            bZapisZlyhal = e.sStatement != QLatin1String("COMMIT");
          } catch (...) {
          }
        }
        return FailText(QStringLiteral("Chyba pri uložení záznamu !"), sCause);
      },
      [&] {
        try {
          nNewTS = SaveInTransaction(bKontrola, sRokZapisu, sOldMode);
        } catch (const EOdmietnute&) {
          throw;
        } catch (const EParametreZmenene&) {
          bParametreZmenene = true;
          throw;
        } catch (const EAbort&) {
          throw EKolmar(ExceptionText(std::current_exception()));
        }
        bZapisane = true;
      });
  if (bParametreZmenene && bOk)
    return FUpdate(bKontrola, sRokZaznamu);
  if (!bOk) {
    UndoFailedSave(bZapisane && bOutermost && !bZapisZlyhal, sOldMode, nOldCislo);
    return false;
  }
  try {
    if (nNewTS >= 0) // else read with the commit
      nTS = nNewTS;
    Hlavicka.CommitUpdates();
    CommitDetail();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri uložení záznamu !"), ExceptionText(std::current_exception())));
    UndoFailedSave(bOutermost, sOldMode, nOldCislo);
    return false;
  }
  if (!Hook(&TSYS_Zaznam::FAfterCommit, &TSYS_ZaznamPohlad::FAfterCommit))
    SYS_Error->SetWarning(QStringLiteral("Funkcia po uložení nebola úspešná, záznam ale bol úspešne uložený !"));
  if (bRefreshHlavicka) {
    bRefreshHlavicka = false;
    // The header alone: the save made the details current already.
    TSYS_Zaznam::FRetrieve(nCislo_subjektu);
  }
  return true;
}

bool TSYS_Zaznam::Transakcia(const QString& sContext, const std::function<void()>& fBody) {
  return SYS_ConnectionForm->RunInTransaction(sContext, [&] {
    try {
      fBody();
    } catch (const EAbort&) {
      throw EKolmar(ExceptionText(std::current_exception()));
    }
  });
}

// The writes of a save, in its transaction: lock test, register, hooks, history
// and header. Raises on a failure; the register row's new version when all went well,
// -1 when the commit reads it.
qint64 TSYS_Zaznam::SaveInTransaction(bool bKontrola, const QString& sRokZapisu, const QString& sOp) {
  TSYS_ConnectionForm& dm = *SYS_ConnectionForm;
  if (SYS_Global->bReadOnly)
    throw EKolmar(QStringLiteral("Nemáte právo na uloženie záznamu !"));
  // A save in a transaction of its own runs without the statement savepoints: any
  // failure inside it fails the whole save, which then rolls back (a hook that
  // reports a failed statement and goes on still fails it, by its message), so a
  // savepoint per statement would only cost. The first failure is what the save
  // reports. A save inside a longer transaction keeps them: its caller may carry on.
  TSYS_Connection& c = *Hlavicka.Connection();
  const bool bVlastna = dm.TranCount() == 1;
  const TSavepointyUlozenia savepointy(c, bVlastna);
  std::optional<TSYS_PrecitaneUlozenia> precitane;
  if (bVlastna)
    precitane.emplace(c, *this);
  const bool bNovy = sOp == QStringLiteral("I");
  verziaZapisu.reset();
  int nID = nCislo_subjektu;
  const QString sRefer = Hlavicka.FieldByName(QStringLiteral("REFER")).AsString();
  // A code the user typed stays as typed (and is refused when taken).
  const bool bNavrh =
      bNovy && ((!sNavrhRefer.isEmpty() && sRefer == sNavrhRefer) || (bCisloPriUlozeni && sRefer.isEmpty()));
  std::optional<bool> obsadena;
  QList<TSYS_Connection::TRead> aVlastne, aZlozky, aVopred;
  QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>> aStlpce;
  std::optional<TSYS_Connection::TRead> soZaznamom;
  if (bVlastna) {
    aVlastne = CitaniaUlozenia();
    soZaznamom = CitanieSoZaznamom();
    if (soZaznamom)
      aVlastne.append(*soZaznamom);
    aVopred = BezCitani(precitane->Vopred(), CitaniaZodpovedane(aVlastne));
    aVlastne = BezCitani(aVlastne, aVopred);
    aZlozky = CitaniaZloziekZapisov(c);
    aVlastne.append(aZlozky);
    if (CislovaneZapisy() > 0)
      aStlpce = CitaniaStlpcovZapisov();
    for (const auto& [z, r] : std::as_const(aStlpce))
      aVlastne.append(r);
    if (std::optional<TSYS_Connection::TRead> r = TSYS_ParametreSedenia::Overenie(c))
      aVlastne.append(std::move(*r));
  }
  const qint64 nPrecitana = PrvaCesta(c, bNovy ? 0 : nCislo_subjektu, nCislo_zlozky, (bNavrh ? 1 : 0) + CislovaneZapisy(),
                                      bNavrh ? &sRokZapisu : nullptr, sRefer, obsadena,
                                      aVopred, aVlastne, soZaznamom);
  DrzZlozkyZapisov(c, aZlozky);
  // Taken before any write of the save, which would drop the answers.
  for (const auto& [z, r] : std::as_const(aStlpce))
    z->Hlavicka.PrevezmiStlpce(c.Exec(r));
  if (bVlastna && !TSYS_ParametreSedenia::Overene(c))
    throw EParametreZmenene();
  if (!bNovy && ZmenilIny(nPrecitana)) {
    SYS_Error->SetFail(QStringLiteral("Záznam už aktualizoval iný užívateľ !"));
    throw EKolmar(sNeuspesne);
  }
  QString sCislo;
  if (!dm.FUpdateSubjekty(sOp, nID, sRefer, Hlavicka.FieldByName(QStringLiteral("NAZOV")).AsString(), nCislo_zlozky,
                          bKontrola && bVizualny, sRokZapisu, bNavrh ? &sCislo : nullptr,
                          obsadena ? &*obsadena : nullptr))
    throw EKolmar(sNeuspesne);
  nCislo_subjektu = nID;
  if (!Hlavicka.Editing())
    Hlavicka.Edit(); // a retry after a failed commit: the row is posted already
  sMode = sOp;
  Hlavicka.FieldByName(sCisloSubjektu).SetAsInteger(nID);
  if (bNavrh) {
    sNavrhRefer = sCislo; // still the numbering's code when this save fails and is tried again
    Hlavicka.FieldByName(QStringLiteral("REFER")).SetAsString(sCislo);
  }
  WriteDetail(bKontrola);
  if (bKontrola &&
      !Hook(&TSYS_Zaznam::FBeforeUpdate, &TSYS_ZaznamPohlad::FBeforeUpdate, &TSYS_Zaznam::RamecBeforeUpdate)) {
    // A refusal that gave no reason fails with the save's own.
    if (SYS_Error->Failed())
      throw EOdmietnute();
    throw EKolmar(sNeuspesne);
  }
  if (!dm.FHistoryLog(sOp, nCislo_triedy, nCislo_subjektu, &Hlavicka))
    throw EKolmar(sHistoria);
  Hlavicka.Post();
  if (Hlavicka.UpdatesPending())
    Hlavicka.ApplyUpdates();
  if (!Hook(&TSYS_Zaznam::FAfterUpdate, &TSYS_ZaznamPohlad::FAfterUpdate) || SYS_Error->Failed())
    throw EKolmar(sNeuspesne);
  // The new version is read with the commit, in its trip: whatever the transaction
  // still writes to the row is in it. In a longer transaction (a posting's journal
  // lines) the record keeps its version until then, as the row stays the
  // transaction's own; should the transaction roll back, the row has that version again.
  const bool bVnorena = dm.TranCount() > 1;
  nTransakciaZapisu = bVnorena ? c.Transakcia() : 0;
  const std::weak_ptr<bool> zije = pZije;
  if (!bBezVerzie && !bVnorena && VerziaPlati(c)) {
    ReadDetailAtCommit(c, zije);
    return verziaZapisu->nTS;
  }
  if (!bBezVerzie)
    c.ReadAtCommit(sVerzia, {{QStringLiteral("cs"), nCislo_subjektu}}, [this, zije](const TSYS_Result& r) {
      if (zije.expired())
        return;
      nTS = r.RowCount() ? r.Value(0, 0).toLongLong() : 0;
      nTransakciaZapisu = 0;
    });
  // In a longer transaction the details read when it ends would come too late.
  if (!bVnorena)
    ReadDetailAtCommit(c, zije);
  return -1;
}

// After a failed save, its transaction rolled back (at its outermost level): a header
// already posted returns to its stored values, or a new row goes; after a failed
// commit the values stay, ready to be saved again.
void TSYS_Zaznam::UndoFailedSave(bool bCommitFailed, const QString& sOldMode, int nOldCislo) {
  nCislo_subjektu = nOldCislo;
  if (bCommitFailed)
    Hlavicka.Edit();
  else if (Hlavicka.UpdatesPending())
    Hlavicka.CancelUpdates();
  if (Hlavicka.Editing())
    Hlavicka.FieldByName(sCisloSubjektu).SetAsInteger(nOldCislo);
  sMode = sOldMode;
  UndoDetail(bCommitFailed);
}

// ---- delete

bool TSYS_Zaznam::FDelete(int nCislo) { return FDelete(QList<int>{nCislo}); }

bool TSYS_Zaznam::Vymaz(int nCislo, const TVymaz& hooks) { return Vymaz(QList<int>{nCislo}, hooks); }

void TSYS_Zaznam::FCancel() {
  if (!Hlavicka.Active())
    return;
  if (Hlavicka.Editing())
    Hlavicka.Cancel();
  if (Hlavicka.UpdatesPending())
    Hlavicka.CancelUpdates();
}

std::unique_ptr<TSYS_Zaznam> NajdiTriedaZaznam(int nTrieda) {
  std::unique_ptr<TSYS_Zaznam> p = TSYS_ZaznamRegistry::Instance().Create(FormTriedy(nTrieda));
  if (p) {
    p->nCislo_triedy = nTrieda;
    p->Vytvor();
  }
  return p;
}

std::unique_ptr<TSYS_Zaznam> CreateTriedaZaznam(int nTrieda) {
  std::unique_ptr<TSYS_Zaznam> p = NajdiTriedaZaznam(nTrieda);
  if (!p)
    throw EKolmar(QStringLiteral("Záznam triedy č. %1 nie je implementovaný !").arg(nTrieda));
  return p;
}

// ---- deleting many records

bool TSYS_Zaznam::FDelete(const QList<int>& aCisla) {
  TVymaz hooks;
  hooks.fBeforeDelete = [this](int n) { return FBeforeDelete(n); };
  hooks.fBeforeDeleteInTrans = [this](int n) { return FBeforeDeleteInTrans(n); };
  hooks.fAfterDelete = [this] { return FAfterDelete(); };
  hooks.bUzavierka = bVizualny;
  return Vymaz(aCisla, hooks);
}

bool TSYS_Zaznam::Vymaz(const QList<int>& aCisla, const TVymaz& hooks) {
  if (SYS_Global->bReadOnly) {
    SYS_Error->SetFail(FailText(sChybaVymazu, QStringLiteral("Nemáte právo na vymazanie záznamu !")));
    return false;
  }
  QList<int> aMazane;
  for (int n : aCisla)
    if (!aMazane.contains(n))
      aMazane << n;
  if (aMazane.isEmpty())
    return true;
  for (int n : std::as_const(aMazane))
    if (hooks.fBeforeDelete && !hooks.fBeforeDelete(n))
      return false;
  TSYS_WaitCursor cursor;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  bool bVymazany = false;
  const bool bOk = SYS_ConnectionForm->RunInTransaction(sChybaVymazu, [&] {
    const QString sVymazal = QStringLiteral("Záznam už vymazal iný užívateľ !");
    const TMazane m = PrecitajMazane(c, IntArrayToSQLArray(aMazane));
    if (m.zaznamy.RowCount() != int(aMazane.size()))
      throw EKolmar(sVymazal);
    for (int n : std::as_const(aMazane))
      if (hooks.fBeforeDeleteInTrans && !hooks.fBeforeDeleteInTrans(n))
        throw EAbort();
    try {
      KontrolaVymazu(c, m, hooks.bUzavierka);
    } catch (const EKolmar& e) {
      SYS_Error->SetFail(FailText(sChybaVymazu, e.Text()));
      throw EAbort();
    }
    for (int i = 0; i < m.zaznamy.RowCount(); ++i)
      if (!SYS_ConnectionForm->FHistoryLog(QStringLiteral("D"), int(m.zaznamy.AsInteger(i, 2)),
                                           int(m.zaznamy.AsInteger(i, 0)), nullptr))
        throw EKolmar(QStringLiteral("Uloženie záznamu do histórie zmien nebolo úspešné !"));
    // Another user may have deleted one meanwhile: the register rows go first and
    // must all be there; the rows of the class tables then need no answer and
    // travel with the next statement.
    if (SYS_ConnectionForm->FDeleteSubjekty(aMazane, m.Rozne(1)) != int(aMazane.size()))
      throw EKolmar(sVymazal);
    for (int nTrieda : m.Rozne(2)) {
      QStringList aTabulky{TabulkaTriedy(nTrieda, "tabulka_hlavicka")};
      const QString sPolozky = TabulkaPoloziek(nTrieda);
      if (!sPolozky.isEmpty())
        aTabulky << sPolozky;
      const TSYS_Params p{{QStringLiteral("cisla"), IntArrayToSQLArray(m.Cisla(2, nTrieda))}};
      for (const QString& sTabulka : std::as_const(aTabulky))
        c.ExecLater(QStringLiteral("DELETE FROM %1 WHERE %1.cislo_subjektu = ANY(CAST(:cisla AS integer[]))").arg(sTabulka), p);
    }
    for (qsizetype i = 0; i < aMazane.size(); ++i)
      if (hooks.fAfterDelete && !hooks.fAfterDelete())
        throw EAbort();
    bVymazany = true;
  });
  return bOk && bVymazany;
}

// ---- records a run loads many of

QList<TSYS_Connection::TRead> TSYS_Zaznam::CitaniaFRetrieve(int npCS) const {
  return QList<TSYS_Connection::TRead>{CitanieHlavicky(npCS)} + CitaniaNacitania(npCS);
}

TSYS_Connection::TRead TSYS_Zaznam::CitanieHlavicky(int npCS) const {
  TSYS_Params params = Hlavicka.Params;
  params.Set(sCisloSubjektu, npCS);
  return {Hlavicka.SQL.join(QLatin1Char('\n')), params, {}, {}};
}

// ---- the folders of the save's numbered records locked in its first trip

QList<TSYS_Connection::TRead> TSYS_Zaznam::CitaniaZloziekZapisov(TSYS_Connection& c) const {
  QList<TSYS_Connection::TRead> a;
  if (CislovaneZapisy() > 0)
    for (int nZlozka : ZlozkyCislovanychZapisov())
      a.append(TSYS_ZlozkaZapisu::CitaniaCislovania(c, nZlozka, SYS_Global->sRok));
  return a;
}

void TSYS_Zaznam::DrzZlozkyZapisov(TSYS_Connection& c, const QList<TSYS_Connection::TRead>& aCitania) const {
  // Each folder's reads, its lock first, by their folder parameter.
  QList<int> aZlozky;
  for (const TSYS_Connection::TRead& r : aCitania)
    if (const int n = r.params.Value(QStringLiteral("zlozka")).toInt(); !aZlozky.contains(n))
      aZlozky << n;
  for (int nZlozka : std::as_const(aZlozky)) {
    QList<TSYS_Connection::TRead> a;
    for (const TSYS_Connection::TRead& r : aCitania)
      if (r.params.Value(QStringLiteral("zlozka")).toInt() == nZlozka)
        a << r;
    TSYS_ZlozkaZapisu::DrzCislovanie(c, a, nZlozka, SYS_Global->sRok);
  }
}

// ---- the register row's version read with the save's last read

QString TSYS_Zaznam::VerziaStlpec(const QString& sParameter) {
  return QStringLiteral("(SELECT cast(v.ts AS bigint) FROM ksz.subjekty v WHERE v.cislo_subjektu = :%1) AS kolmar_verzia")
      .arg(sParameter);
}

void TSYS_Zaznam::VerziaPrecitana(const QVariant& v) {
  TSYS_Connection& c = *Hlavicka.Connection();
  if (bUkladanie && !v.isNull() && v.isValid() && c.Transakcia() != 0)
    verziaZapisu = TVerziaZapisu{c.Transakcia(), c.WriteSerial("subjekty"), v.toLongLong()};
}

bool TSYS_Zaznam::VerziaPlati(TSYS_Connection& c) const {
  return verziaZapisu && verziaZapisu->nTransakcia == c.Transakcia() &&
         verziaZapisu->nZapis == c.WriteSerial("subjekty");
}

// ---- the classes of the records the saves write, read when the record is made

void TSYS_Zaznam::VopredTriedyZapisov() const {
  TSYS_Connection* c = Work();
  const QList<int> aTriedy = TriedyZapisov();
  if (aTriedy.isEmpty() || !c || !c->IsConnected())
    return;
  QList<TSYS_Connection::TRead> a;
  try {
    for (int n : aTriedy)
      a << CitaniaTriedy(n);
  } catch (const EKolmar&) { // the save reads it and reports it
    return;
  }
  c->ReadAhead(a);
}

void TSYS_Zaznam::NacitajTriedyZapisov() const {
  TSYS_Connection* c = Work();
  if (!c || !c->IsConnected())
    return;
  for (int n : TriedyZapisov()) {
    try {
      NacitajTriedu(n);
    } catch (const EKolmar&) { // the save reads it again and reports it
    }
  }
}

// ---- the save's own reads not asked twice, nor what they answer

namespace {
QList<TSYS_Connection::TRead> BezCitani(QList<TSYS_Connection::TRead> a, const QList<TSYS_Connection::TRead>& b) {
  a.removeIf([&](const TSYS_Connection::TRead& r) {
    return std::any_of(b.cbegin(), b.cend(), [&](const TSYS_Connection::TRead& v) { return v.Rovnake(r); });
  });
  return a;
}
} // namespace

// ---- the headers' columns of the records a save writes, read in its first trip

std::optional<TSYS_Connection::TRead> TSYS_Zaznam::CitanieStlpcov() const {
  if (Hlavicka.Active() || Hlavicka.ZnameStlpce() || Hlavicka.SQL.isEmpty())
    return std::nullopt;
  return CitanieHlavicky(0); // as FReset opens it: no record has number 0
}

// ---- the headers' columns of the records a save writes, learned by the reset

QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>> TSYS_Zaznam::CitaniaStlpcovZapisov() {
  QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>> a;
  for (TSYS_Zaznam* z : ZaznamyZapisov())
    if (std::optional<TSYS_Connection::TRead> r = z->CitanieStlpcov())
      a.append({z, std::move(*r)});
  return a;
}

QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>> TSYS_Zaznam::StlpceZapisovVopred() {
  TSYS_Connection* c = Hlavicka.Connection();
  if (!c || !c->IsConnected() || c->InTransaction())
    return {};
  const QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>> a = CitaniaStlpcovZapisov();
  QList<TSYS_Connection::TRead> aCitania;
  for (const auto& [z, r] : a)
    aCitania.append(r);
  c->ReadAhead(aCitania);
  return a;
}

void TSYS_Zaznam::PrevezmiStlpceZapisov(TSYS_Connection& c,
                                        const QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>>& a) {
  for (const auto& [z, r] : a)
    if (const std::optional<TSYS_Result> stlpce = c.Odpoved(r))
      z->Hlavicka.PrevezmiStlpce(*stlpce);
}
