#include "system/data/connection/SYS_ConnectionForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/client_database/SYS_Script.h"

#include "system/data/records/SYS_CislovanieZlozky.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_ZlozkaZapisu.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <optional>

thread_local TSYS_ConnectionForm* SYS_ConnectionForm = nullptr;

TConnectInfo TSYS_ConnectionForm::LoginInfo(const QString& sDatabase) {
  TConnectInfo info = TConnectInfo::FromServer(SYS_Global->GetServer());
  info.sDatabase = sDatabase;
  info.sUser = SYS_Global->sUserLogin;
  info.sPassword = SYS_Global->sUserPassword;
  return info;
}

TSYS_ConnectionForm::TSYS_ConnectionForm() : nTranCount(0) {}

bool TSYS_ConnectionForm::Begin(TSYS_Connection& c) {
  if (nTranCount == 0) {
    SYS_Error->Reset();
    c.Begin();
  }
  ++nTranCount;
  return true;
}

// The counter returns to 0 at the outermost end even when COMMIT or ROLLBACK
// raises; the exception then reaches the caller.
bool TSYS_ConnectionForm::End(TSYS_Connection& c) {
  if (nTranCount == 0)
    return true;
  if (nTranCount > 1) {
    --nTranCount;
    return true;
  }
  nTranCount = 0;
  if (SYS_Error->Failed()) {
    c.Rollback();
    return false;
  }
  c.Commit();
  return true;
}

bool TSYS_ConnectionForm::Run(TSYS_Connection& c, const TFailText& fFailText, const std::function<void()>& fBody) {
  const auto fail = [&] { SYS_Error->SetFail(fFailText(ExceptionText(std::current_exception()))); };
  try {
    Begin(c);
  } catch (...) {
    fail();
    return false;
  }
  try {
    fBody();
  } catch (const EAbort&) {
  } catch (...) {
    fail();
  }
  const bool bOk = !SYS_Error->Failed();
  try {
    return End(c) && bOk;
  } catch (...) {
    fail();
    return false;
  }
}

bool TSYS_ConnectionForm::RunInTransaction(const TFailText& fFailText, const std::function<void()>& fBody) {
  return Run(SQLConnect, fFailText, fBody);
}

bool TSYS_ConnectionForm::RunInTransaction(const QString& sContext, const std::function<void()>& fBody) {
  return Run(SQLConnect, [&](const QString& sCause) { return FailText(sContext, sCause); }, fBody);
}

bool TSYS_ConnectionForm::RunInAdminTransaction(const TFailText& fFailText, const std::function<void()>& fBody) {
  return Run(SQLConnectAdmin, fFailText, fBody);
}

namespace {
// The logged-in user's record number.
TSYS_Connection::TRead CitanieUzivatela() {
  return {QStringLiteral("SELECT cislo_subjektu FROM ksz.uzivatelia WHERE login_sql = :login"),
          {{QStringLiteral("login"), SYS_Global->sUserLogin}}, {}, {}};
}
} // namespace

int TSYS_ConnectionForm::FGetUzivatel() {
  if (nUzivatelSession != 0 && nUzivatelSession == SQLConnect.Session() && sUzivatelLogin == SYS_Global->sUserLogin)
    return nUzivatel;
  try {
    const TSYS_Connection::TRead r = CitanieUzivatela();
    const int n = SQLConnect.Value(r.sStatement, r.params).toInt();
    nUzivatelSession = SQLConnect.Session();
    sUzivatelLogin = SYS_Global->sUserLogin;
    nUzivatel = n;
    return n;
  } catch (const EKolmar&) {
    return 0;
  }
}

void TSYS_ConnectionForm::FRunScript(const QString& sFileName, TSYS_Connection& pExec) {
  QFile f(sFileName);
  if (!f.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá otvoriť !").arg(sFileName));
  FRunScriptText(QString::fromUtf8(f.readAll()), pExec);
}

void TSYS_ConnectionForm::FRunScriptText(const QString& sScript, TSYS_Connection& pExec) {
  const TScriptBatches script = TScriptBatches::Split(sScript);
  const double nBatches = script.nGoLines + 1;
  SYS_Global->BeginProgress(100);
  try {
    for (qsizetype k = 0; k < script.aBatches.size(); ++k) {
      SYS_Global->SetPosition(int(RoundHalfUp(100.0 / nBatches * double(k + 1))));
      pExec.ExecScript(script.aBatches[k]);
    }
  } catch (...) {
    SYS_Global->EndProgress();
    throw;
  }
  SYS_Global->EndProgress();
}

namespace {
// The classes whose records keep a change history: partners, users, employees.
bool KeepsHistory(int nTrieda) { return nTrieda == 11 || nTrieda == 62 || nTrieda == 902; }
} // namespace

QString WithoutApostrophes(QString s) { return s.remove(QLatin1Char('\'')); }

void TSYS_ConnectionForm::RegisterHistory(int nTrieda, int nID, const QString& sAtribut, const QString& sOld,
                                          const QString& sNew, const QString& sOp) {
  // Nothing reads its answer: in a save it travels with the save's next statement.
  SQLConnect.ExecLater(QStringLiteral("INSERT INTO ksz.historia_zmien (trieda, zaznam, login_sql, datum_zmeny, atribut, "
                                 "povodna_hodnota, nova_hodnota, operacia) VALUES (:trieda, :zaznam, session_user, "
                                 "localtimestamp, :atribut, :povodna, :nova, :operacia)"),
                  {{QStringLiteral("trieda"), nTrieda}, {QStringLiteral("zaznam"), nID},
                   {QStringLiteral("atribut"), sAtribut}, {QStringLiteral("povodna"), sOld},
                   {QStringLiteral("nova"), sNew}, {QStringLiteral("operacia"), sOp}});
}

namespace {
// The code this session numbered last in a folder and year: under the folder's
// lock it stays the highest of the folder until the transaction ends, unless a
// statement of the session since may have written a register row. The register
// write's own write of a row of another folder, or its insert of a code that is no
// number of the mask (the single-entry journal's VAT rows "D" between its numbered
// rows), leaves it the highest. One per folder, so that a run numbering the records of several classes in
// turn reads each folder's highest code once.
struct TPosledneCislo {
  quint64 nSession = 0, nStav = 0;
  int nZlozka = 0;
  QString sRok, sMaska, sCislo;
};
thread_local QList<TPosledneCislo> aPosledneCisla;

// The register numbers reserved for this session's transaction (RezervujCisla).
struct TRezervovane {
  quint64 nSession = 0, nTransakcia = 0;
  QList<int> aCisla;
};
thread_local TRezervovane rezervovane;

// A reserved number of the transaction open on c, taken; 0 when none is left.
int RezervovaneCislo(const TSYS_Connection& c) {
  TRezervovane& r = rezervovane;
  if (r.aCisla.isEmpty() || r.nSession != c.Session() || r.nTransakcia != c.Transakcia() || c.Transakcia() == 0)
    return 0;
  return r.aCisla.takeFirst();
}

// The code after sCislo in mask sMaska ("AB####"), as the numbering would give it
// with sCislo the highest; empty when sCislo does not fill the mask with a number
// whose successor fits.
QString NasledujuceCislo(const QString& sMaska, const QString& sCislo) {
  const qsizetype nPrefix = sMaska.indexOf(QLatin1Char('#'));
  if (nPrefix < 0)
    return {};
  const QString sPrefix = sMaska.left(nPrefix);
  const qsizetype nWidth = sMaska.size() - nPrefix;
  if (sCislo.size() != sMaska.size() || !sCislo.startsWith(sPrefix))
    return {};
  const QString sCast = sCislo.mid(nPrefix);
  if (!std::all_of(sCast.begin(), sCast.end(), [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }))
    return {};
  const QString sDalsie = QStringLiteral("%1").arg(sCast.toLongLong() + 1, int(nWidth), 10, QLatin1Char('0'));
  return sDalsie.size() == nWidth ? sPrefix + sDalsie : QString();
}

// Whether sCislo fills mask sMaska ("AB####") with a number, so that a numbering by
// the mask may count on from it; case ignored, as the codes compare.
bool JeCisloMasky(const QString& sMaska, const QString& sCislo) {
  const qsizetype nPrefix = sMaska.indexOf(QLatin1Char('#'));
  if (nPrefix < 0 || sCislo.size() != sMaska.size() ||
      !sCislo.startsWith(sMaska.left(nPrefix), Qt::CaseInsensitive))
    return false;
  const QString sCast = sCislo.mid(nPrefix);
  return std::all_of(sCast.begin(), sCast.end(), [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); });
}

// After the register write's own insert into folder nZlozka of code *psRefer, or its
// update of a row of that folder (psRefer null), or its deletion of rows of folders
// aZlozky, the register's state nStavPred before it and nStavPo after: what stays the
// highest code of its folder is kept with the new state, the rest is forgotten. An
// update or a deletion may have lowered its folders' highest code: theirs is forgotten.
void PoZapiseRegistra(quint64 nSession, quint64 nStavPred, quint64 nStavPo, int nZlozka, const QString* psRefer,
                      const QList<int>& aZlozky = {}) {
  TSYS_CislovanieZlozky::PoZapiseRegistra(nSession, nStavPred, nStavPo, nZlozka, aZlozky);
  QList<TPosledneCislo> a;
  for (TPosledneCislo p : std::as_const(aPosledneCisla))
    if (p.nSession == nSession && p.nStav == nStavPred && !aZlozky.contains(p.nZlozka) &&
        (p.nZlozka != nZlozka || (psRefer && !JeCisloMasky(p.sMaska, *psRefer)))) {
      p.nStav = nStavPo;
      a << p;
    }
  aPosledneCisla = a;
}

// The folder's next code for a save under its lock: the one after the code this
// transaction numbered last in the folder, else as the register gives it. The read
// of the register goes through citaj, which may send other reads with it.
QString DalsieCislo(TSYS_Connection& c, int nZlozka, const QString& sMaskaZlozky, bool bPodlaObdobia,
                    const QString& sRok, const std::function<TSYS_Result(const TSYS_Connection::TRead&)>& citaj) {
  const QString sMaska = ExpandRokMaska(sMaskaZlozky.trimmed(), sRok);
  for (const TPosledneCislo& p : std::as_const(aPosledneCisla))
    if (p.nSession == c.Session() && p.nStav == c.ReadSerial("subjekty") && c.InTransaction() &&
        p.nZlozka == nZlozka && p.sRok == sRok && p.sMaska == sMaska)
      if (const QString s = NasledujuceCislo(sMaska, p.sCislo); !s.isEmpty())
        return s;
  // Read right behind the folder's lock, in its trip.
  const TSYS_CislovanieZlozky cislovanie(nZlozka, sMaskaZlozky, bPodlaObdobia, sRok);
  if (const std::optional<QString> s = cislovanie.Drzane(c))
    return *s;
  if (!cislovanie.Cisluje())
    return cislovanie.Cislo(c);
  return cislovanie.Cislo(c, citaj(cislovanie.Citanie()));
}
} // namespace

void TSYS_ConnectionForm::RezervujCisla(int nPocet) {
  QList<TSYS_Connection::TRead> aSpolu;
  RezervujCisla(nPocet, aSpolu, {});
}

void TSYS_ConnectionForm::RezervujCisla(int nPocet, QList<TSYS_Connection::TRead>& aSpolu,
                                        const QList<TSYS_Connection::TRead>& aVopred,
                                        const QList<TSYS_Connection::TRead>& aVlastne) {
  // Numbers the transaction holds still (a document's save reserved those of its
  // lines' records, whose own saves come here again) are not asked for anew.
  if (SQLConnect.Transakcia() != 0)
    nPocet = NaRezervovanie(nPocet);
  // One number alone is reserved only where it travels with other reads: on a trip
  // of its own it would cost what the insert waiting for its number costs.
  const bool bRezervovat = (nPocet >= 2 || (nPocet == 1 && !aSpolu.isEmpty())) && SQLConnect.Transakcia() != 0;
  // The LIMIT changes no row; without it the server, which guesses a thousand rows
  // of a series of unknown length, would plan the statement anew at every save for
  // the one or few numbers asked, instead of keeping one plan for the session.
  if (bRezervovat)
    aSpolu.prepend({QStringLiteral("SELECT nextval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu'))::integer "
                                   "FROM generate_series(1, :n) LIMIT :n"),
                    {{QStringLiteral("n"), nPocet}}, {}, {}});
  if (aSpolu.isEmpty() && aVlastne.isEmpty())
    return;
  SQLConnect.ExecReads(aSpolu, aVopred, aVlastne);
  for (const TSYS_Connection::TRead& r : std::as_const(aSpolu))
    if (r.error)
      throw *r.error;
  if (!bRezervovat)
    return;
  const TSYS_Result r = aSpolu.takeFirst().result;
  if (rezervovane.nSession != SQLConnect.Session() || rezervovane.nTransakcia != SQLConnect.Transakcia())
    rezervovane = TRezervovane{SQLConnect.Session(), SQLConnect.Transakcia(), {}};
  for (int i = 0; i < r.RowCount(); ++i)
    rezervovane.aCisla << int(r.AsInteger(i, 0));
}

bool TSYS_ConnectionForm::FUpdateSubjekty(const QString& sOp, int& nID, const QString& sReferIn,
                                          const QString& sNazovIn, int nZlozka, bool bKontrola,
                                          const QString& sNovyRok, QString* pCislovat, const bool* pObsadena) {
  QString sRefer = WithoutApostrophes(sReferIn);
  const QString sNazov = WithoutApostrophes(sNazovIn);
  QString sStatement;
  try {
    // The folder row, locked: saves into one folder follow each other. The save of a
    // stored record may have locked and read it already with the record's own row.
    std::optional<TSYS_ZlozkaZapisu> folder = TSYS_ZlozkaZapisu::Drzana(SQLConnect, nZlozka);
    if (!folder) {
      sStatement = TSYS_ZlozkaZapisu::CitanieZlozky();
      folder = TSYS_ZlozkaZapisu::Z(SQLConnect.Exec(sStatement, {{QStringLiteral("zlozka"), nZlozka}}));
      // Further saves of the transaction into the folder (a posting's journal lines)
      // take it from there.
      if (folder)
        TSYS_ZlozkaZapisu::Drz(SQLConnect, *folder);
    }
    if (!folder) {
      SYS_Error->SetFail(QStringLiteral("Zložka č. %1 neexistuje v databáze !").arg(nZlozka));
      return false;
    }
    const bool bUnique = folder->bJednoznacna;
    const bool bPerYear = folder->bPodlaObdobia;
    const int nTrieda = folder->nTrieda;
    // The stored row is read before the change only where the history needs it, or
    // the year guard and the save's first trip did not read its year; otherwise the
    // update itself gives the record's year. The year that trip read under the row's
    // lock serves the guard.
    const bool bInsert = sOp == QLatin1String("I");
    const std::optional<int> drzanyRok =
        bInsert ? std::optional<int>() : TSYS_ZlozkaZapisu::RokZaznamu(SQLConnect, nID);
    const bool bCitat = !bInsert && ((bKontrola && !drzanyRok) || KeepsHistory(nTrieda));
    sStatement = QStringLiteral("SELECT rok, refer, nazov FROM ksz.subjekty WHERE cislo_subjektu = :id");
    const TSYS_Result stored = bCitat ? SQLConnect.Exec(sStatement, {{QStringLiteral("id"), nID}}) : TSYS_Result();
    const int nRok = bInsert  ? sNovyRok.toInt()
                     : bCitat ? (stored.RowCount() ? int(stored.AsInteger(0, 0)) : 0)
                              : drzanyRok.value_or(0);
    const bool bRokZnamy = bInsert || bCitat || drzanyRok;

    if (bKontrola) {
      const QString sGuard = FKontrolaUzavierky(nRok, nTrieda);
      if (!sGuard.isEmpty()) {
        SYS_Error->SetFail(sGuard);
        return false;
      }
    }
    const int nUser = FGetUzivatel();
    const QDateTime dNow = QDateTime::currentDateTime();
    // The record itself is counted too; codes compare as typed, case and trailing blanks ignored.
    // A folder kept per year counts in the record's own year, for an edit too (the
    // stored row's, when it was not read before).
    const QString sPocet = QStringLiteral(
        "SELECT count(*) FROM ksz.subjekty WHERE zlozka = :zlozka AND lower(rtrim(coalesce(refer, ''))) = "
        "lower(rtrim(:refer)) AND (:per_year = false OR rok = coalesce(CAST(:rok AS integer), "
        "(SELECT r.rok FROM ksz.subjekty r WHERE r.cislo_subjektu = :id)))");
    const auto pocetParams = [&] {
      return TSYS_Params{{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("refer"), sRefer},
                         {QStringLiteral("per_year"), bPerYear},
                         {QStringLiteral("rok"), bRokZnamy ? QVariant(nRok) : QVariant()},
                         {QStringLiteral("id"), nID}};
    };
    qint64 nCount = -1;
    if (!bInsert && pObsadena)
      nCount = *pObsadena ? 2 : 1;
    if (!bInsert) {
      // Nothing here reads its result: it travels with the count or the caller's next statement.
      sStatement = QStringLiteral("UPDATE ksz.subjekty SET refer = :refer, nazov = :nazov, datum_zmeny = :datum_zmeny, "
                                  "zmenil = :zmenil WHERE ksz.subjekty.cislo_subjektu = :cislo_subjektu");
      const quint64 nStavPred = SQLConnect.ReadSerial("subjekty");
      SQLConnect.ExecLater(sStatement, {{QStringLiteral("refer"), sRefer}, {QStringLiteral("nazov"), sNazov},
                                        {QStringLiteral("datum_zmeny"), dNow}, {QStringLiteral("zmenil"), nUser},
                                        {QStringLiteral("cislo_subjektu"), nID}});
      PoZapiseRegistra(SQLConnect.Session(), nStavPred, SQLConnect.ReadSerial("subjekty"), nZlozka, nullptr);
      if (KeepsHistory(nTrieda) && stored.RowCount()) {
        sStatement = QStringLiteral("INSERT INTO ksz.historia_zmien");
        if (stored.AsString(0, 1) != sRefer)
          RegisterHistory(nTrieda, nID, QStringLiteral("Referencia"), stored.AsString(0, 1), sRefer, QStringLiteral("U"));
        if (stored.AsString(0, 2) != sNazov)
          RegisterHistory(nTrieda, nID, QStringLiteral("Názov"), stored.AsString(0, 2), sNazov, QStringLiteral("U"));
      }
    } else {
      bool bCislovane = false;
      if (pCislovat) {
        // Every other save into the folder waits for the folder's lock taken above, so
        // the highest code read now stays the highest until this transaction ends.
        sStatement = QStringLiteral("SELECT refer FROM ksz.subjekty WHERE zlozka = :zlozka"); // the numbering
        // The new record's number travels with the read of the highest code, so that
        // the insert waits for no answer and goes with the next statement.
        const auto citaj = [this](const TSYS_Connection::TRead& citanie) {
          QList<TSYS_Connection::TRead> aSpolu{citanie};
          RezervujCisla(1, aSpolu, {});
          return aSpolu.constFirst().result;
        };
        const QString sDalsi = DalsieCislo(SQLConnect, nZlozka, folder->sMaska, bPerYear, sNovyRok, citaj);
        bCislovane = !sDalsi.isEmpty();
        if (bCislovane)
          sRefer = WithoutApostrophes(sDalsi);
        *pCislovat = sRefer;
      }
      const quint64 nStavPred = SQLConnect.ReadSerial("subjekty");
      sStatement = QStringLiteral("INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny, "
                                  "vytvoril, zmenil) VALUES (:rok, :refer, :nazov, :zlozka, :datum, :datum, :user, :user) "
                                  "RETURNING cislo_subjektu");
      TSYS_Params params = pocetParams();
      params.Set(QStringLiteral("nazov"), sNazov);
      params.Set(QStringLiteral("datum"), dNow);
      params.Set(QStringLiteral("user"), nUser);
      // A numbered record with a reserved number waits for nothing: the server
      // checks its code in the insert itself, which fails when the code is taken. So
      // does a record with a code of its own where codes may repeat (the single-entry
      // journal's rows of a document), which keeps the order of the reserved numbers.
      const int nRezervovane = bCislovane || !bUnique ? RezervovaneCislo(SQLConnect) : 0;
      if (nRezervovane > 0) {
        nID = nRezervovane;
        params.Set(QStringLiteral("cislo"), nID);
        sStatement = QStringLiteral("INSERT INTO ksz.subjekty (cislo_subjektu, rok, refer, nazov, zlozka, datum_vzniku, "
                                    "datum_zmeny, vytvoril, zmenil) SELECT :cislo, :rok, :refer, :nazov, :zlozka, "
                                    ":datum, :datum, :user, :user") +
                     (bUnique ? QStringLiteral(" WHERE ksz.jednoznacna_referencia(:zlozka, CAST(:refer AS varchar), "
                                               ":rok, :per_year)")
                              : QString());
        SQLConnect.ExecLater(sStatement, params);
        if (bUnique)
          nCount = 1;
      } else if (bUnique) {
        // The count travels with the insert; in the same statement it does not see the new row.
        sStatement = QStringLiteral("WITH novy AS (") + sStatement + QStringLiteral(") SELECT novy.cislo_subjektu, (") +
                     sPocet + QStringLiteral(") + 1 FROM novy");
        const TSYS_Result r = SQLConnect.Exec(sStatement, params);
        nID = int(r.AsInteger(0, 0));
        nCount = r.AsInteger(0, 1);
      } else {
        nID = SQLConnect.Value(sStatement, params).toInt();
      }
      PoZapiseRegistra(SQLConnect.Session(), nStavPred, SQLConnect.ReadSerial("subjekty"), nZlozka, &sRefer);
      if (bCislovane && SQLConnect.InTransaction())
        aPosledneCisla << TPosledneCislo{SQLConnect.Session(), SQLConnect.ReadSerial("subjekty"), nZlozka, sNovyRok,
                                       ExpandRokMaska(folder->sMaska.trimmed(), sNovyRok), sRefer};
      if (KeepsHistory(nTrieda)) {
        sStatement = QStringLiteral("INSERT INTO ksz.historia_zmien");
        RegisterHistory(nTrieda, nID, QStringLiteral("Referencia"), QString(), sRefer, QStringLiteral("I"));
        RegisterHistory(nTrieda, nID, QStringLiteral("Názov"), QString(), sNazov, QStringLiteral("I"));
      }
    }
    if (bUnique) {
      if (nCount < 0) {
        sStatement = sPocet;
        nCount = SQLConnect.Value(sStatement, pocetParams()).toLongLong();
      }
      if (nCount > 1) {
        SYS_Error->SetFail(QStringLiteral("Záznam už existuje !"));
        return false;
      }
    }
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri aktualizácií tabuľky \"subjekty\" !"), e.Text()));
    // The statement that failed, also a write that travelled with a later one.
    const auto* pDb = dynamic_cast<const EDatabase*>(&e);
    SYS_Error->SetFail(pDb && !pDb->sStatement.isEmpty() ? pDb->sStatement : sStatement);
    return false;
  }
}

QString TSYS_ConnectionForm::FKontrolaUzavierky(int nRok, int nTrieda) {
  static const QList<int> aDoklady = {21, 22, 23, 28, 29, 39, 40, 41, 42, 43};
  static const QList<int> aPohladavky = {31, 32, 34, 35, 36, 37};
  const QString sRok = QString::number(nRok);
  if (nTrieda == 508)
    return SYS_Global->GetUzavVar(QStringLiteral("MAJETOK"), nRok - 1) != QLatin1String("A")
               ? QStringLiteral("Predchádzajúci rok majetku ešte nie je uzavretý !")
               : QString();
  const bool bDoklad = aDoklady.contains(nTrieda), bZaloha = nTrieda == 30, bPohladavka = aPohladavky.contains(nTrieda);
  if (!bDoklad && !bZaloha && !bPohladavka)
    return {};
  const bool bUzavrety = SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"), nRok) == QLatin1String("A");
  const bool bFakturyZamknute = SYS_Global->GetUzavVar(QStringLiteral("FAKTURY"), nRok) == QLatin1String("N");
  if (bDoklad && bUzavrety)
    return QStringLiteral("Rok ") + sRok + QStringLiteral(" je uzavretý, aktualizácia dokladov nie je povolená !");
  if (bZaloha && bUzavrety && bFakturyZamknute)
    return QStringLiteral("Rok ") + sRok + QStringLiteral(" je uzavretý, aktualizácia záloh nie je povolená !");
  if (bPohladavka && bUzavrety && bFakturyZamknute)
    return QStringLiteral("Rok ") + sRok +
           QStringLiteral(" je uzavretý, aktualizácia pohľadávok a záväzkov nie je povolená !");
  if (!JeRokPocStavu()) {
    const int nKrok = SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok).toInt();
    if (nKrok >= 2 && nKrok <= 7)
      return QStringLiteral("Počas ročnej uzávierky ") + sRok + QStringLiteral(" nie je povolené aktualizovať doklady !");
  }
  return {};
}

namespace {
struct TWatched {
  const char* sColumn;
  const char* sCaption;
};

// The watched columns of each class, in the order their rows are written.
const QList<TWatched>& WatchedColumns(int nTrieda) {
  static const QList<TWatched> aPartner = {
      {"nazov2", "Obchodný názov 2"}, {"adresa", "Ulica"}, {"obec", "Obec"}, {"psc", "PSČ"},
      {"sknazov", "Skrátený názov"}, {"ico", "IČO"}, {"dic", "DIČ"}, {"icdph", "IČ DPH"}, {"telefon", "Telefón"},
      {"mobil", "Mobil"}, {"email", "E-mail"}, {"p_nazov", "Poštová adresa - názov"},
      {"p_nazov2", "Poštová adresa - názov 2"}, {"p_adresa", "Poštová adresa - ulica"},
      {"p_obec", "Poštová adresa - obec"}, {"p_psc", "Poštová adresa - PSČ"}, {"dlhy_nazov", "Dlhý názov"},
      {"iban", "IBAN"}};
  static const QList<TWatched> aUzivatel = {{"login_sql", "Login užívateľa"}, {"plny_nazov", "Plný názov"}};
  static const QList<TWatched> aZamestnanec = {
      {"meno", "Meno"}, {"priezvisko", "Priezvisko"}, {"povodne", "Pôvodné priezvisko"}, {"titul", "Titul"},
      {"ulica", "Ulica"}, {"cislo", "Číslo"}, {"obec", "Obec"}, {"psc", "PSČ"}, {"pohlavie", "Pohlavie"},
      {"datum_nar", "Dátum narodenia"}, {"rodne_cislo", "Rodné číslo"}, {"miesto_nar", "Miesto narodenia"},
      {"rod_stav", "Rodinný stav"}, {"cislo_op", "Číslo OP"}, {"cislo_vod", "Vodičský preukaz"},
      {"cislo_pas", "Číslo pasu"}, {"telefon", "Telefón"}, {"email", "E-mail"}, {"mobil", "Mobil"},
      {"rc_sp", "RČ pre SP"}, {"rc_zp", "RČ pre ZP"}};
  static const QList<TWatched> aNone;
  return nTrieda == 11 ? aPartner : nTrieda == 62 ? aUzivatel : nTrieda == 902 ? aZamestnanec : aNone;
}
} // namespace

bool TSYS_ConnectionForm::FHistoryLog(const QString& spOp, int npCislo_triedy, int npCislo_subjektu,
                                      const TSYS_DataSet* pQTab) {
  if (!KeepsHistory(npCislo_triedy))
    return true;
  if (npCislo_triedy == 62)
    nUzivatelSession = 0;
  try {
    if (spOp == QLatin1String("F") || spOp == QLatin1String("D")) {
      RegisterHistory(npCislo_triedy, npCislo_subjektu, QString(), QString(), QString(), spOp);
      return true;
    }
    if (!pQTab)
      throw EKolmar(QStringLiteral("Chýbajú údaje záznamu"));
    const QString sTable = TabulkaTriedy(npCislo_triedy, "tabulka_hlavicka");
    // A new record has no stored row yet (its header is written after its history):
    // every old value reads as empty, and nothing is read.
    const TSYS_Result stored =
        spOp == QLatin1String("I")
            ? TSYS_Result()
            : SQLConnect.Exec(QStringLiteral("SELECT * FROM %1 WHERE cislo_subjektu = :cislo").arg(sTable),
                              {{QStringLiteral("cislo"), npCislo_subjektu}});
    for (const TWatched& w : WatchedColumns(npCislo_triedy)) {
      const QString sColumn = QString::fromLatin1(w.sColumn);
      const QString sNew = pQTab->FieldByName(sColumn).AsString();
      const int nCol = stored.Column(sColumn);
      const QString sOld = stored.RowCount() && nCol >= 0 ? stored.AsString(0, nCol) : QString();
      if (sNew != sOld)
        RegisterHistory(npCislo_triedy, npCislo_subjektu, QString::fromUtf8(w.sCaption), sOld, sNew, spOp);
    }
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri aktualizácií tabuľky \"historia_zmien\" !"), e.Text()));
    return false;
  }
}

int TSYS_ConnectionForm::FDeleteSubjekty(const QList<int>& aCisla, const QList<int>& aZlozky) {
  const quint64 nStavPred = SQLConnect.ReadSerial("subjekty");
  const int n = SQLConnect
                    .Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE ksz.subjekty.cislo_subjektu = "
                                         "ANY(CAST(:cisla AS integer[]))"),
                          {{QStringLiteral("cisla"), IntArrayToSQLArray(aCisla)}})
                    .AffectedRows();
  PoZapiseRegistra(SQLConnect.Session(), nStavPred, SQLConnect.ReadSerial("subjekty"), 0, nullptr, aZlozky);
  return n;
}

// ---- numbers reserved by another read of a save's first trip

int TSYS_ConnectionForm::NaRezervovanie(int nPocet) const {
  if (SQLConnect.Transakcia() == 0)
    return 0;
  if (rezervovane.nSession == SQLConnect.Session() && rezervovane.nTransakcia == SQLConnect.Transakcia())
    nPocet -= std::min(nPocet, int(rezervovane.aCisla.size()));
  return std::max(nPocet, 0);
}

// The LIMIT keeps one plan for the session, as RezervujCisla's own statement does.
QString TSYS_ConnectionForm::RezervaciaStlpec() {
  return QStringLiteral("(SELECT string_agg(r.n::text, ',' ORDER BY r.n) FROM (SELECT nextval(pg_get_serial_sequence("
                        "'ksz.subjekty', 'cislo_subjektu'))::integer AS n FROM generate_series(1, CAST(:rezervovat AS "
                        "integer)) LIMIT :rezervovat) r)");
}

void TSYS_ConnectionForm::Rezervovane(const QString& sCisla) {
  if (rezervovane.nSession != SQLConnect.Session() || rezervovane.nTransakcia != SQLConnect.Transakcia())
    rezervovane = TRezervovane{SQLConnect.Session(), SQLConnect.Transakcia(), {}};
  for (const QString& s : sCisla.split(QLatin1Char(','), Qt::SkipEmptyParts))
    rezervovane.aCisla << s.toInt();
}

// ---- the user's id read at login

void TSYS_ConnectionForm::Prihlas(const TConnectInfo& info, const QString& sRola) {
  SQLConnect.Connect(info);
  // Behind the role's change, whose rights it reads with.
  SQLConnect.ReadAhead({CitanieUzivatela()});
  SQLConnect.Exec(QStringLiteral("SET ROLE ") + QuoteIdentifier(sRola));
  FGetUzivatel();
  SQLConnect.ForgetReadAhead();
}
