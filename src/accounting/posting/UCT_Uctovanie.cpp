#include "accounting/posting/UCT_Uctovanie.h"

#include "accounting/posting/UCT_UctRiadky.h"
#include "accounting/posting/UCT_UctovanieBeh.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Precitane.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_UctovanieDavka.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/data/records/SYS_ZlozkaZapisu.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The folder of the single-entry journal's lines.
constexpr int nZlozkaJUDennika = 53;

// What a failed write of the double-entry and of the single-entry journal reports
// before its cause.
const QString sChybaDennika = QStringLiteral("Chyba pri uložení zmien do denníka !");
const QString sChybaUlozeniaJU = QStringLiteral("Chyba pri uložení záznamu do denníka !");

bool JeUctMes() {
  const QString s = SYS_Global->sUctMes.trimmed();
  return !s.isEmpty() && s != QLatin1String("0");
}

// The statement savepoints of the work connection set to bOn until the scope ends.
// The engine's own statements in a document run without them: every failure of
// theirs fails the document, whose transaction then rolls back whole, so a
// savepoint per statement would only cost. The document class's rule and the
// posting dialog run with them, as they may report a failed statement and carry on.
struct TSavepointy {
  explicit TSavepointy(bool bOn) : bPred(SYS_ConnectionForm->SQLConnect.SetSavepoints(bOn)) {}
  ~TSavepointy() { SYS_ConnectionForm->SQLConnect.SetSavepoints(bPred); }
  TSavepointy(const TSavepointy&) = delete;
  TSavepointy& operator=(const TSavepointy&) = delete;
  const bool bPred;
};

// The one engine of the program.
struct TInstall {
  TUCT_Uctovanie engine;
  TInstall() { SYS_Uctovanie() = &engine; }
} install;

} // namespace

TUCT_Uctovanie::TDavka TUCT_Uctovanie::Davka(const TSYS_UctovanieDavka& davka) {
  return {davka.nTrieda, davka.bKontrola,
          davka.sUctovnyDatumField.isEmpty() ? TUCT_UctovnePravidlo::UctovnyDatum(davka.nTrieda)
                                             : davka.sUctovnyDatumField};
}

TUCT_Uctovanie::TRozuctovanie& TUCT_Uctovanie::Rozuctovanie() {
  static TRozuctovanie f = nullptr;
  return f;
}

bool TUCT_Uctovanie::RegisterRozuctovanie(TRozuctovanie fRozuctovanie) {
  Rozuctovanie() = fRozuctovanie;
  return true;
}

void TUCT_Uctovanie::Beh(const TSYS_UctovanieDavka& davka, const QString& sCaption, const QString& sKoniec,
                         const QString& sBilancia, const QString& sChybaZapisu, const TDoklad& fDoklad,
                         bool bCommitSDalsim) {
  const TSYS_Teplomer teplomer(sCaption);
  TUCT_UctovanieBeh beh;
  const int nPocet = int(davka.aSubjekty.size());
  beh.NacitajRefery(davka.aSubjekty);
  int nUspesne = 0;
  std::optional<TSYS_Connection::TCommitSDalsim> sDalsim;
  if (bCommitSDalsim)
    sDalsim.emplace(SYS_ConnectionForm->SQLConnect, beh.OdpovedCommitu(sChybaZapisu, nUspesne));
  for (int i = 0; i < nPocet; ++i) {
    const int nCislo = davka.aSubjekty[i];
    teplomer.Pozicia(int(std::lround(100.0 / nPocet * (i + 1))));
    const QString sRefer = beh.Refer(nCislo);
    bool bHotovo = false;
    QString sHotovo;
    // The journal's last rows travel with the commit: its failure is the journal's,
    // and as it fails the document whole, they need no statement savepoints.
    std::optional<TSavepointy> commit;
    SYS_ConnectionForm->RunInTransaction(
        [&](const QString& sCause) {
          SYS_ConnectionForm->SQLConnect.CollectCommit(); // the document before is told first
          return bHotovo && !sChybaZapisu.isEmpty() ? FailText(sChybaZapisu, sCause) : sCause;
        },
        [&] {
          sHotovo = fDoklad(beh, nCislo, sRefer);
          bHotovo = true;
          commit.emplace(false);
        });
    commit.reset();
    if (bHotovo && !SYS_Error->Failed())
      beh.Hotovo(sHotovo, nUspesne);
  }
  sDalsim.reset(); // the last document's answer
  SYS_Error->SetInfo(sKoniec);
  SYS_Error->SetInfo(sBilancia + QString::number(nUspesne) + QLatin1Char('/') + QString::number(nPocet) +
                     QLatin1Char(' '));
}

bool TUCT_Uctovanie::FUctuj(const TSYS_UctovanieDavka& davka) {
  const TDavka d = Davka(davka);
  Beh(davka, QStringLiteral("Zaúčtovanie dokladov ..."), QStringLiteral("Zaúčtovanie dokladov bolo dokončené."),
      QStringLiteral("Bilancia úspešnosti zaúčtovania: "), sChybaDennika,
      [&](TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer) {
        return UctujDoklad(d, beh, nCislo, sRefer);
      },
      true);
  return true;
}

bool TUCT_Uctovanie::FStornuj(const TSYS_UctovanieDavka& davka) {
  const TDavka d = Davka(davka);
  Beh(davka, QStringLiteral("Stornovanie dokladov ..."), QStringLiteral("Stornovanie dokladov bolo dokončené."),
      QStringLiteral("Bilancia úspešnosti stornovania: "), sChybaDennika,
      [&](TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer) { return StornujDoklad(d, beh, nCislo, sRefer); });
  return true;
}

bool TUCT_Uctovanie::FUctujJU(const TSYS_UctovanieDavka& davka) {
  const TDavka d = Davka(davka);
  Beh(davka, QStringLiteral("Zaúčtovanie dokladov ..."), QStringLiteral("Zaúčtovanie dokladov bolo dokončené."),
      QStringLiteral("Bilancia úspešnosti zaúčtovania: "), sChybaUlozeniaJU,
      [&](TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer) { return UctujDokladJU(d, beh, nCislo, sRefer); });
  return true;
}

bool TUCT_Uctovanie::FStornujJU(const TSYS_UctovanieDavka& davka) {
  const TDavka d = Davka(davka);
  Beh(davka, QStringLiteral("Stornovanie dokladov ..."), QStringLiteral("Stornovanie dokladov bolo dokončené."),
      QStringLiteral("Bilancia úspešnosti stornovania: "), QString(),
      [&](TUCT_UctovanieBeh&, int nCislo, const QString& sRefer) { return StornujDokladJU(d, nCislo, sRefer); });
  return true;
}

void TUCT_Uctovanie::KontrolaRoka(bool bStorno, bool bKrok) {
  const QString sUzavrety = SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"));
  KontrolaRoka(bStorno, bKrok, sUzavrety, bKrok ? SYS_Global->GetUzavVar(QStringLiteral("KROK")) : QString());
}

void TUCT_Uctovanie::KontrolaRoka(bool bStorno, bool bKrok, const QString& sUzavrety, const QString& sKrok) {
  const QString sCinnost = bStorno ? QStringLiteral("stornovanie") : QStringLiteral("zaúčtovanie");
  const QString& sRok = SYS_Global->sRok;
  if (sUzavrety == QLatin1String("A"))
    throw EKolmar(QStringLiteral("Rok ") + sRok + QStringLiteral(" je uzavretý, ") + sCinnost +
                  QStringLiteral(" dokladu nebolo úspešné !"));
  if (!bKrok)
    return;
  const int nKrok = sKrok.trimmed().toInt();
  if (nKrok >= 2 && nKrok <= 7)
    throw EKolmar(QStringLiteral("Počas ročnej uzávierky ") + sRok + QStringLiteral(" nie je povolené ") +
                  (bStorno ? QStringLiteral("stornovať") : QStringLiteral("zaúčtovať")) +
                  QStringLiteral(" doklady !"));
}

QDateTime TUCT_Uctovanie::DatumDokladu(int nTrieda, const QString& sPole, int nCislo, const QString& sRefer) {
  return DatumDokladu(GetTriedaVarD(nTrieda, nCislo, sPole), sRefer);
}

QDateTime TUCT_Uctovanie::DatumDokladu(const QDateTime& d, const QString& sRefer) {
  if (!d.isValid() || QString::number(d.date().year()) != SYS_Global->sRok)
    throw EKolmar(QStringLiteral("Dátum prípadu dokladu č. ") + Uvodzovky(sRefer) +
                  QStringLiteral(" je mimo aktuálneho účtovného roka !"));
  return d;
}

QString TUCT_Uctovanie::sZamokDokladu() {
  return QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE cislo_subjektu = :id FOR UPDATE");
}

// The register row, and for a reversal the document's journal lines, stay locked
// until the document's transaction ends: a second user posting the same document
// waits here and then meets the state check.
void TUCT_Uctovanie::Zamkni(int nCislo, bool bDennik) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params p{{QStringLiteral("id"), nCislo}};
  c.Exec(sZamokDokladu(), p);
  if (bDennik)
    c.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.dennik WHERE prv_doklad = :id FOR UPDATE"), p);
}

namespace {

// The journal lines the last posted document of each class wrote: the numbers a
// document of the class reserves in its first trip (up to nNajviacVopred), so that
// its journal lines' rows wait for nothing. A document of fewer lines leaves the rest
// unused, lost as a rolled-back insert loses its own; one of more reserves the rest
// as it writes them, in a trip of its own, as a long bank statement after a short one.
QHash<int, int>& RiadkovDennika() {
  thread_local QHash<int, int> m;
  return m;
}
constexpr int nNajviacVopred = 100;

// For a double-entry posting (pDennik), the read of the journal's next code appended
// to a, the reads of the document's first trip, where the session knows the mask of
// the journal's folder nZlozka from an earlier lock of it: the folder as it was then.
std::optional<TSYS_ZlozkaZapisu> CitajDennik(TUCT_UctovanieBeh* pDennik, int nZlozka,
                                             QList<TSYS_Connection::TRead>& a) {
  if (!pDennik)
    return std::nullopt;
  pDennik->cislovanieDennika =
      TSYS_ZlozkaZapisu::CislovanieOdhadom(SYS_ConnectionForm->SQLConnect, nZlozka, SYS_Global->sRok);
  if (!pDennik->cislovanieDennika)
    return std::nullopt;
  a.append(pDennik->cislovanieDennika->Citanie());
  return TSYS_ZlozkaZapisu::Posledna(SYS_ConnectionForm->SQLConnect, nZlozka);
}

} // namespace

bool TUCT_Uctovanie::ZamkniSHlavickou(const TUCT_UctovnePravidlo& pravidlo, int nCislo, int nZlozkaDennika,
                                     bool bKrok, const QList<int>& aTriedy, TSYS_DataSet& h, TSYS_DataSet& p,
                                     TUCT_UctovanieBeh* pDennik, int nRezervovat) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  QList<TSYS_Connection::TRead> aVopred = pravidlo.fVopred ? pravidlo.fVopred() : QList<TSYS_Connection::TRead>();
  try {
    for (int n : aTriedy)
      aVopred << CitaniaTriedy(n);
  } catch (const EKolmar&) {
    // A class the session cannot name is read, and reported, where it is used.
  }
  // The reads need no answer of the locks': all travel in one trip, the year's row
  // first, then the document's and the journal folder's, so that the header and the
  // lines are read as the locks left them. The year's row is read as the closing
  // state's variables read it.
  QList<TSYS_Connection::TRead> a{
      {QStringLiteral("SELECT * FROM ksz.uzavierky WHERE rok = :rok") + ZamokCitania(),
       {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}}, {}, {}},
      {TSYS_ZlozkaZapisu::Citanie(), {{QStringLiteral("cs"), nCislo}, {QStringLiteral("zlozka"), nZlozkaDennika}}, {}, {}},
      {}, {}};
  a[2].sStatement = h.SQL.join(QLatin1Char('\n'));
  a[2].params = h.Params;
  // A class whose documents have no lines reads none.
  if (pravidlo.fPolozky) {
    a[3].sStatement = p.SQL.join(QLatin1Char('\n'));
    a[3].params = p.Params;
  } else {
    a.removeLast();
  }
  const std::optional<TSYS_ZlozkaZapisu> odhad = CitajDennik(pDennik, nZlozkaDennika, a);
  if (!odhad || nRezervovat < 1) {
    c.ExecReads(a, aVopred);
  } else {
    const qsizetype nCitani = a.size();
    try {
      SYS_ConnectionForm->RezervujCisla(nRezervovat, a, aVopred);
    } catch (const EDatabase&) {
      // A failed read is told below as each tells its own; what failed before any
      // read was answered raises as it did.
      if (a.size() > nCitani)
        a.removeFirst(); // the reservation's, which was not taken
      if (std::none_of(a.cbegin(), a.cend(), [](const TSYS_Connection::TRead& r) { return r.error.has_value(); }))
        throw;
    }
  }
  // A failed read of the year or lock fails the document as it does on its own.
  for (int i : {0, 1})
    if (a[i].error)
      throw *a[i].error;
  const TSYS_Result& rok = a[0].result;
  if (rok.RowCount() > 0)
    KontrolaRoka(false, bKrok, rok.AsString(0, rok.Column(QStringLiteral("uzavrety"))).trimmed(),
                 bKrok ? rok.AsString(0, rok.Column(QStringLiteral("krok"))).trimmed() : QString());
  else // a year without its row takes the variables' defaults
    KontrolaRoka(false, bKrok);
  const std::optional<TSYS_ZlozkaZapisu> z = TSYS_ZlozkaZapisu::Z(a[1].result);
  if (z)
    TSYS_ZlozkaZapisu::Drz(c, *z);
  if (pDennik && pDennik->cislovanieDennika) {
    // The mask guessed is the folder's still and the read went well: the code read
    // goes with the lock.
    TSYS_Connection::TRead kod = a.takeLast();
    if (TSYS_ZlozkaZapisu::Potvrdene(*pDennik->cislovanieDennika, z) && !kod.error)
      pDennik->kodDennika = std::move(kod.result);
    else
      pDennik->cislovanieDennika.reset();
  }
  for (int i = 2; i < a.size(); ++i) {
    try {
      if (a[i].error)
        throw *a[i].error;
      (i == 2 ? h : p).OpenRows(a[i].result);
    } catch (...) {
      const QString sChyba = i == 2 ? TUCT_UctovnePravidlo::ChybaHlavicky(nCislo)
                                    : QStringLiteral("Chyba pri načítaní položiek pre subjekt %1 !").arg(nCislo);
      SYS_Error->SetFail(FailText(sChyba, ExceptionText(std::current_exception())));
      return false;
    }
  }
  return true;
}

QString TUCT_Uctovanie::UctujDoklad(const TDavka& d, TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer) {
  beh.Zahaj(QStringLiteral("Zahájenie zaúčtovania dokladu ") + Uvodzovky(sRefer) + QStringLiteral(" ..."));
  const TSavepointy vlastne(false);
  // The year's row locked first, as every posting locks it, and its state read under
  // the lock for each document: a closing step another user committed while the run
  // went on stops the documents after it. A class with a posting rule has it read in
  // one trip with the document's lock and its header and lines: its posting date and
  // state come from there.
  const TUCT_UctovnePravidlo* pPravidlo = TUCT_UctovnePravidlo::Najdi(d.nTrieda);
  if (pPravidlo && !pPravidlo->fRiadky)
    pPravidlo = nullptr;
  TSYS_DataSet& h = beh.Hlavicka();
  TSYS_DataSet& p = beh.Polozky();
  bool bHlavicka = false;
  if (pPravidlo) {
    beh.PripravDoklad(*pPravidlo, nCislo);
    bHlavicka = ZamkniSHlavickou(*pPravidlo, nCislo, TUCT_UctRiadky::nZlozkaDennika, true,
                                 {d.nTrieda, TUCT_UctovanieBeh::nTriedaDennika}, h, p, &beh,
                                 std::min(RiadkovDennika().value(d.nTrieda), nNajviacVopred));
  } else {
    KontrolaRoka(false, true);
    Zamkni(nCislo, false);
  }
  const QString sNeuspech = QStringLiteral("Zaúčtovanie dokladu nebolo úspešné !");
  if (pPravidlo && !bHlavicka) {
    SYS_Error->SetFail(pPravidlo->sChyba.isEmpty() ? QStringLiteral("Doklad sa nedá načítať !")
                                                   : FailText(pPravidlo->sChyba.arg(sRefer),
                                                              QStringLiteral("Doklad sa nedá načítať !")));
    throw EKolmar(sNeuspech);
  }
  // A column the header does not hold is read on its own; a header without a row
  // has no date.
  const auto pole = [&](const QString& sPole) -> const TSYS_Field* { return bHlavicka ? h.FindField(sPole) : nullptr; };
  TUCT_UctRiadky& riadky = beh.Riadky();
  const TSYS_Field* pDatum = pole(d.sUctovnyDatumField);
  const QDateTime dDatum =
      pDatum ? DatumDokladu(h.IsEmpty() ? QDateTime() : pDatum->AsDateTime(), sRefer)
             : DatumDokladu(d.nTrieda, d.sUctovnyDatumField, nCislo, sRefer);
  if (JeUctMes() && dDatum.date().month() != SYS_Global->sUctMes.toInt() &&
      SYS_Prompter().Question(QStringLiteral("Dátum zaúčtovania je mimo účtovného mesiaca !\rRozúčtovať doklad do "
                                             "aktuálneho účtovného mesiaca ?")) != TAnswer::Yes)
    throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) +
                  QStringLiteral(" nebol rozúčtovaný do aktuálneho účtovného mesiaca !"));
  const TSYS_Field* pStav = pole(QStringLiteral("stav"));
  const QString sStav =
      (pStav ? pStav->AsString() : GetTriedaVarS(d.nTrieda, nCislo, QStringLiteral("stav"))).trimmed();
  if (sStav != QLatin1String("Z") && sStav != QLatin1String("S"))
    throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) +
                  QStringLiteral(" je už v stave \"Rozúčtovaný\", zaúčtovanie nebolo úspešné !"));
  bool bRiadky = false;
  {
    const TSavepointy hook(true);
    bRiadky = RiadkyDokladu(d, pPravidlo, riadky, h, p, sRefer);
  }
  if (!bRiadky)
    throw EKolmar(sNeuspech);
  if (!SetTriedaVarS(d.nTrieda, nCislo, QStringLiteral("stav"), QStringLiteral("R")))
    throw EKolmar(sNeuspech);
  if (!riadky.Zluc())
    throw EKolmar(sNeuspech);
  if (!d.bKontrola) {
    bool bOk = false;
    {
      const TSavepointy hook(true);
      SYS_AuditLog->StopAudit();
      try {
        bOk = Rozuctovanie() && Rozuctovanie()(riadky.tblUctRiadok, sRefer);
      } catch (...) {
        bOk = false;
      }
      SYS_AuditLog->ContinueAudit();
    }
    if (!bOk)
      throw EKolmar(QStringLiteral("Zaúčtovanie dokladu ") + Uvodzovky(sRefer) + QStringLiteral(" bolo zrušené !"));
  }
  // The journal's next code read in the first trip holds: what the session wrote
  // since (the document's state and its register row's stamp) is no journal line.
  if (beh.cislovanieDennika)
    beh.cislovanieDennika->Drz(SYS_ConnectionForm->SQLConnect, beh.kodDennika);
  RiadkovDennika()[d.nTrieda] = riadky.tblUctRiadok.RecordCount();
  if (!riadky.UlozDennik())
    throw EKolmar(QStringLiteral("Zaúčtovanie dokladov nebolo úspešné !"));
  return QStringLiteral("Doklad ") + Uvodzovky(sRefer) + QStringLiteral(" bol úspešne zaúčtovaný !");
}

bool TUCT_Uctovanie::RiadkyDokladu(const TDavka& d, const TUCT_UctovnePravidlo* pPravidlo, TUCT_UctRiadky& riadky,
                                   TSYS_DataSet& h, TSYS_DataSet& p, const QString& sRefer) {
  // A class without a rule has nothing to post: its documents are refused.
  if (!pPravidlo)
    return false;
  try {
    const QList<TUctRiadok> aRiadky = pPravidlo->Riadky(d.nTrieda, h, p);
    riadky.NacitajUcty(aRiadky);
    for (const TUctRiadok& r : aRiadky)
      riadky.Pridaj(r, d.bKontrola);
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    const QString sPricina = ExceptionText(std::current_exception());
    SYS_Error->SetFail(pPravidlo->sChyba.isEmpty() ? sPricina : FailText(pPravidlo->sChyba.arg(sRefer), sPricina));
    return false;
  }
}

QString TUCT_Uctovanie::StornujDoklad(const TDavka& d, TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer) {
  SYS_Error->SetInfo(QStringLiteral("Zahájenie stornovania dokladu ") + Uvodzovky(sRefer) + QStringLiteral(" ..."));
  const TSavepointy vlastne(false);
  KontrolaRoka(true, true);
  Zamkni(nCislo, true);
  TUCT_UctRiadky& riadky = beh.Riadky();
  const QDateTime dDatum = DatumDokladu(GetTriedaSubjektu(nCislo), d.sUctovnyDatumField, nCislo, sRefer);
  const int nUctMes = SYS_Global->sUctMes.toInt();
  if (JeUctMes() && dDatum.date().month() != nUctMes &&
      SYS_Prompter().Question(QStringLiteral("Dátum stornovania je mimo účtovného mesiaca !\rStornovať doklad do "
                                             "aktuálneho účtovného mesiaca (") +
                              GetNazovMesiaca(nUctMes) + QStringLiteral(") ?")) != TAnswer::Yes)
    throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) +
                  QStringLiteral(" nebol stornovaný do aktuálneho účtovného mesiaca !"));
  const int nMesiac = JeUctMes() ? nUctMes : dDatum.date().month();
  if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete doklad stornovať do mesiaca ") +
                              GetNazovMesiaca(nMesiac) + QStringLiteral(" ?")) != TAnswer::Yes)
    throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) + QStringLiteral(" nebol stornovaný !"));
  if (GetTriedaVarS(d.nTrieda, nCislo, QStringLiteral("stav")).trimmed() != QLatin1String("R"))
    throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) +
                  QStringLiteral(" nie je v stave \"Rozúčtovaný\", stornovanie nebolo úspešné !"));
  const QString sNeuspech = QStringLiteral("Stornovanie dokladu nebolo úspešné !");
  if (!FStornujDoklad(riadky, nCislo, sRefer))
    throw EKolmar(sNeuspech);
  const int nZostava = SYS_ConnectionForm->SQLConnect
                           .Value(QStringLiteral("SELECT count(*) FROM ksz.dennik WHERE prv_doklad = :id"),
                                  {{QStringLiteral("id"), nCislo}})
                           .toInt();
  if (!SetTriedaVarS(d.nTrieda, nCislo, QStringLiteral("stav"),
                     nZostava < 1 ? QStringLiteral("Z") : QStringLiteral("S")))
    throw EKolmar(sNeuspech);
  if (!riadky.UlozDennik())
    throw EKolmar(sNeuspech);
  return QStringLiteral("Doklad ") + Uvodzovky(sRefer) + QStringLiteral(" bol úspešne stornovaný !");
}

bool TUCT_Uctovanie::FStornujDoklad(TUCT_UctRiadky& riadky, int nCislo, const QString& sRefer) {
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const TSYS_Params p{{QStringLiteral("id"), nCislo}};
    const bool bPrevzaty =
        c.Value(QStringLiteral("SELECT count(*) FROM ksz.dennik WHERE prv_doklad = :id AND prevzaty = 'A'"), p).toInt() >
        0;
    if (!bPrevzaty) {
      // The register rows take their journal rows along.
      c.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM ksz.dennik "
                            "WHERE prv_doklad = :id AND typ_riadku = 'Z')"),
             p);
      return true;
    }
    // Lines already in the ledger stay: they are marked reversed and get their
    // negated twins, with every dimension they had.
    const TSYS_Result r = c.Exec(QStringLiteral("SELECT * FROM ksz.dennik WHERE prv_doklad = :id AND typ_riadku = 'Z' "
                                                "ORDER BY cislo_subjektu"),
                                 p);
    const auto I = [&](int nRow, const QString& sCol) { return int(r.AsInteger(nRow, r.Column(sCol))); };
    for (int i = 0; i < r.RowCount(); ++i) {
      if (!SetTriedaVarS(24, I(i, QStringLiteral("cislo_subjektu")), QStringLiteral("typ_riadku"),
                         QStringLiteral("S")))
        throw EKolmar(QStringLiteral("Chyba pri aktualizácií denníka !"));
      TUctRiadok riadok;
      riadok.nDoklad = I(i, QStringLiteral("prv_doklad"));
      riadok.nRiadok = I(i, QStringLiteral("prv_riadok"));
      const auto pole = [&](const QString& s) { return r.Value(i, r.Column(s)); };
      riadok.md = TUCT_UctRiadky::CitajStranu(QStringLiteral("md"), pole);
      riadok.dal = TUCT_UctRiadky::CitajStranu(QStringLiteral("dal"), pole);
      riadok.nSuma = -r.AsCurrency(i, r.Column(QStringLiteral("suma")));
      riadok.dDatum = r.AsDateTime(i, r.Column(QStringLiteral("datum")));
      riadok.bStorno = true;
      // A reversal takes the lines as they were posted.
      riadky.Pridaj(riadok, false);
    }
    return true;
  } catch (...) {
    SYS_Error->SetInfo(FailText(QStringLiteral("Chyba pri stornovaní dokladu č. ") + sRefer + QStringLiteral(" !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

QString TUCT_Uctovanie::UctujDokladJU(const TDavka& d, TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer) {
  SYS_Error->SetInfo(QStringLiteral("Zahájenie zaúčtovania dokladu ") + Uvodzovky(sRefer) + QStringLiteral(" ..."));
  beh.aJURiadky.clear();
  const QString sNeuspech = QStringLiteral("Zaúčtovanie dokladu nebolo úspešné !");
  // A class with a single-entry rule has its header and lines read with the lock:
  // its posting date and state come from there.
  const TUCT_UctovnePravidlo* pPravidlo = TUCT_UctovnePravidlo::Najdi(d.nTrieda);
  if (pPravidlo && !pPravidlo->fRiadkyJU)
    pPravidlo = nullptr;
  TSYS_DataSet& h = beh.Hlavicka();
  TSYS_DataSet& p = beh.Polozky();
  if (pPravidlo) {
    beh.PripravDoklad(*pPravidlo, nCislo);
    if (!ZamkniSHlavickou(*pPravidlo, nCislo, nZlozkaJUDennika, false, {d.nTrieda, TUCT_UctovanieBeh::nTriedaJUDennika}, h, p)) {
      SYS_Error->SetFail(pPravidlo->sChyba.isEmpty() ? QStringLiteral("Doklad sa nedá načítať !")
                                                     : FailText(pPravidlo->sChyba.arg(sRefer),
                                                                QStringLiteral("Doklad sa nedá načítať !")));
      throw EKolmar(sNeuspech);
    }
  } else {
    KontrolaRoka(false, false);
    Zamkni(nCislo, false);
  }
  const auto pole = [&](const QString& sPole) -> const TSYS_Field* { return pPravidlo ? h.FindField(sPole) : nullptr; };
  if (const TSYS_Field* pDatum = pole(d.sUctovnyDatumField))
    DatumDokladu(h.IsEmpty() ? QDateTime() : pDatum->AsDateTime(), sRefer);
  else
    DatumDokladu(d.nTrieda, d.sUctovnyDatumField, nCislo, sRefer);
  const TSYS_Field* pStav = pole(QStringLiteral("stav"));
  const QString sStav =
      (pStav ? (h.IsEmpty() ? QString() : pStav->AsString()) : GetTriedaVarS(d.nTrieda, nCislo, QStringLiteral("stav")))
          .trimmed();
  if (sStav != QLatin1String("Z") && sStav != QLatin1String("S"))
    throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) +
                  QStringLiteral(" je už v stave \"Rozúčtovaný\", zaúčtovanie nebolo úspešné !"));
  if (!RiadkyDokladuJU(d, pPravidlo, beh, h, p))
    throw EKolmar(sNeuspech);
  if (!UlozJUDennik(beh))
    throw EKolmar(sNeuspech);
  if (!SetTriedaVarS(d.nTrieda, nCislo, QStringLiteral("stav"), QStringLiteral("R")))
    throw EKolmar(sNeuspech);
  return QStringLiteral("Doklad ") + Uvodzovky(sRefer) + QStringLiteral(" bol úspešne zaúčtovaný !");
}

bool TUCT_Uctovanie::RiadkyDokladuJU(const TDavka& d, const TUCT_UctovnePravidlo* pPravidlo, TUCT_UctovanieBeh& beh,
                                     TSYS_DataSet& h, TSYS_DataSet& p) {
  // A class without a single-entry rule has nothing to post: its documents are refused.
  if (!pPravidlo)
    return false;
  for (const TJUDennik& r : pPravidlo->RiadkyJU(d.nTrieda, h, p))
    if (!PridajJU(beh, r))
      throw EKolmar(QStringLiteral("Chyba pri zaúčtovaní dokladu do denníka !"));
  return true;
}

QString TUCT_Uctovanie::StornujDokladJU(const TDavka& d, int nCislo, const QString& sRefer) {
  SYS_Error->SetInfo(QStringLiteral("Zahájenie stornovania dokladu ") + Uvodzovky(sRefer) + QStringLiteral(" ..."));
  KontrolaRoka(true, false);
  Zamkni(nCislo, false);
  if (GetTriedaVarS(d.nTrieda, nCislo, QStringLiteral("stav")).trimmed() != QLatin1String("R"))
    throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) +
                  QStringLiteral(" nie je v stave \"Rozúčtovaný\", stornovanie nebolo úspešné !"));
  DatumDokladu(d.nTrieda, d.sUctovnyDatumField, nCislo, sRefer);
  const QString sNeuspech = QStringLiteral("Stornovanie dokladu nebolo úspešné !");
  if (!FStornujDokladJU(nCislo, sRefer))
    throw EKolmar(sNeuspech);
  if (!SetTriedaVarS(d.nTrieda, nCislo, QStringLiteral("stav"), QStringLiteral("Z")))
    throw EKolmar(sNeuspech);
  return QStringLiteral("Doklad ") + Uvodzovky(sRefer) + QStringLiteral(" bol úspešne stornovaný !");
}

bool TUCT_Uctovanie::FStornujDokladJU(int nCislo, const QString& sRefer) {
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const TSYS_Params p{{QStringLiteral("id"), nCislo}};
    c.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.ju_dennik WHERE prv_doklad = :id FOR UPDATE"), p);
    // The register rows take their journal rows along.
    c.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM ksz.ju_dennik "
                          "WHERE prv_doklad = :id)"),
           p);
    return true;
  } catch (...) {
    SYS_Error->SetInfo(FailText(QStringLiteral("Chyba pri stornovaní dokladu č. ") + sRefer + QStringLiteral(" !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

namespace {

// The fields of single-entry line r in the journal's record z, started anew and saved.
void ZapisJU(TSYS_Zaznam& z, const TJUDennik& r) {
  if (!z.FReset(nZlozkaJUDennika))
    throw EKolmar(QStringLiteral("Chyba pri aktualizácií denníka !"));
  TSYS_DataSet& h = z.Hlavicka;
  h.FieldByName(QStringLiteral("datum")).SetAsDateTime(r.dDatum);
  h.FieldByName(QStringLiteral("prv_doklad")).SetAsInteger(r.nDoklad);
  h.FieldByName(QStringLiteral("prv_riadok")).SetAsInteger(r.nRiadok);
  h.FieldByName(QStringLiteral("refer")).SetAsString(r.sDoklad);
  h.FieldByName(QStringLiteral("nazov")).SetAsString(r.sText);
  h.FieldByName(QStringLiteral("parznak")).SetAsString(r.sParznak);
  const std::pair<const char*, Currency> aSumy[] = {{"phot", r.nPHot}, {"vhot", r.nVHot}, {"pban", r.nPBan},
                                                    {"vban", r.nVBan}, {"pcel", r.nPCel}, {"vcel", r.nVCel},
                                                    {"neov", r.nNeov}, {"ppri", r.nPPri}, {"vpri", r.nVPri},
                                                    {"uver", r.nUver}};
  for (const auto& [sPole, nSuma] : aSumy)
    h.FieldByName(sPole).SetAsCurrency(nSuma);
  h.FieldByName(QStringLiteral("utvar")).SetAsInteger(r.nUtvar);
  h.FieldByName(QStringLiteral("okruh")).SetAsInteger(r.nOkruh);
  h.FieldByName(QStringLiteral("druhpv")).SetAsInteger(r.nDruhPV);
  if (!z.FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri aktualizácií denníka !"));
}

} // namespace

bool TUCT_Uctovanie::PridajJU(TUCT_UctovanieBeh& beh, const TJUDennik& riadokIn) {
  TJUDennik r = riadokIn;
  try {
    r.sParznak = r.sParznak.trimmed();
    if (r.nDoklad < 1)
      throw EKolmar(QStringLiteral("Vnútorná chyba - číslo prvotného dokladu je nulové !"));
    if (r.nRiadok < 1)
      throw EKolmar(QStringLiteral("Vnútorná chyba - číslo riadku je nulové !"));
    const QString sT = Uvodzovky(beh.Refer(r.nDoklad)) + QStringLiteral(" r. ") + QString::number(r.nRiadok);
    if (!r.dDatum.isValid())
      throw EKolmar(QStringLiteral("Doklad ") + sT + QStringLiteral(" - nie je vyplnený dátum dokladu !"));
    if (r.nDruhPV < 1 && r.nPPri + r.nVPri == Currency(0))
      throw EKolmar(QStringLiteral("Doklad ") + sT + QStringLiteral(" - nie je vyplnený druh príjmov alebo výdavkov !"));
    if (r.nDruhPV > 0) {
      const int nRok = SYS_Global->sRok.toInt();
      const auto [nOd, nDo] = beh.PlatnostDruhu(r.nDruhPV);
      if (nRok < (nOd < 1 ? nRok : nOd) || nRok > (nDo < 1 ? nRok : nDo))
        SYS_Error->SetFail(QStringLiteral("Druh príjmov/výdavkov \"") + GetReferSubjektu(r.nDruhPV) +
                           QStringLiteral(" - ") + GetNazovSubjektu(r.nDruhPV) + QStringLiteral("\" pre rok ") +
                           SYS_Global->sRok + QStringLiteral(" nie je platný ! Zaúčtovanie dokladu nie je povolené !"));
    }
    // The document's lines are written together once all are given.
    beh.aJURiadky << r;
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaUlozeniaJU, ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_Uctovanie::UlozJUDennik(TUCT_UctovanieBeh& beh) {
  const QList<TJUDennik> aRiadky = std::exchange(beh.aJURiadky, {});
  if (aRiadky.isEmpty())
    return true;
  try {
    TSYS_Zaznam& z = beh.JUDennik();
    // The lines get their register numbers reserved, so that their rows go without
    // waiting for them. The journal keeps the order of the lines by their numbers: where
    // the folder's codes are unique, a line with a code of its own takes its number as
    // it is written, and each run of lines the folder numbers reserves just before it.
    const std::optional<TSYS_ZlozkaZapisu> zlozka =
        TSYS_ZlozkaZapisu::Drzana(SYS_ConnectionForm->SQLConnect, nZlozkaJUDennika);
    const bool bVsetky = zlozka && !zlozka->bJednoznacna;
    if (bVsetky)
      SYS_ConnectionForm->RezervujCisla(int(aRiadky.size()));
    const auto cislovany = [&](qsizetype i) { return !bVsetky && aRiadky[i].sDoklad.trimmed().isEmpty(); };
    for (qsizetype i = 0; i < aRiadky.size(); ++i) {
      if (cislovany(i) && (i == 0 || !cislovany(i - 1))) {
        qsizetype n = i;
        while (n < aRiadky.size() && cislovany(n))
          ++n;
        SYS_ConnectionForm->RezervujCisla(int(n - i));
      }
      ZapisJU(z, aRiadky[i]);
    }
    // Each line's row travels with the next line's save, the last one's with the
    // commit of the document's transaction, whose failure fails the document.
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaUlozeniaJU, ExceptionText(std::current_exception())));
    return false;
  }
}
