/*
 * Works out the closing amounts of a single-entry year and writes them as the opening state of the
 * next one. FRocnaUzavierkaJU drives the run inside one transaction: locks, checks, items, opening
 * state, stock cards, and the closed flag last. The helpers share the connection from Work and
 * stop the run by throwing, EKolmar with a message of its own or EAbort when the callee has
 * reported the failure. Spusti links the run to the function table of the overview grid.
 */
#include "accounting/closing/UCT_RocnaUzavierkaJU.h"

#include "accounting/closing/FNC_JUUzavRokForm.h"
#include "accounting/closing/UCT_RocnaUzavierka.h"
#include "accounting/posting/UCT_JUKartyZaznam.h"
#include "accounting/rules/UCT_StavJU.h"
#include "accounting/rules/UCT_StavKariet.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// A routine that reports its own failure through SYS_Error ends the closing.
void Skontroluj() {
  // A failure recorded in SYS_Error does not unwind the stack by itself. Without this check after
  // a call that only reports there, the closing would carry on with a missing amount and could
  // commit it.
  if (SYS_Error->Failed())
    throw EAbort();
}

// The year's closing row and parameters locked for update before they are read, and
// the year's closing job, so that postings and a second closing wait for this one.
void Zamky(int nRok) {
  // Job and year share one key: 3 * 10000 + 2024 gives 32024. Closings of different years
  // therefore do not wait for each other, as long as the year stays below 10000.
  Work().AdvisoryLock(TLockKind::YearJob, TUCT_RocnaUzavierka::nJobUzavierka * 10000 + nRok);
  if (!SYS_Global->LockUzavierky(QString::number(nRok)) || !SYS_Global->LockLokalParam(QString::number(nRok)))
    throw EAbort();
}

// Must follow Zamky, so that a closing waiting for the lock sees the state the earlier one left.
// Nothing has been written yet when one of these checks throws.
void Kontroly(int nRok, int nKrok) {
  const QString sKrok = SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok);
  Skontroluj();
  // If another user closed the year while the window was open, KROK is already 99 and differs from
  // the step the window holds, so the balances are not carried over twice. Text that is not a
  // number counts as step 0.
  if (sKrok.toInt() != nKrok)
    throw EKolmar(QStringLiteral("Uzávierka už bola vykonaná, funkciu spustil pravdepodobne iný užívateľ !"));
  // For 2024 the row of 2025 must be there: the closing fills the next year but does not open it.
  if (Work().Value(QStringLiteral("SELECT count(*) FROM ksz.uzavierky WHERE rok = :rok"),
                   {{QStringLiteral("rok"), nRok + 1}})
          .toInt() == 0)
    throw EKolmar(QStringLiteral("Pred vykonaním ročnej uzávierky treba otvoriť nový rok !"));
  const QString sObdobie = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie, QString::number(nRok)).trimmed();
  Skontroluj();
  // An empty period passes, as do 013 and 500; any other value, such as 012, stops the closing.
  if (!sObdobie.isEmpty() && sObdobie != QLatin1String("013") && sObdobie != QLatin1String("500"))
    throw EKolmar(QStringLiteral("Pred ročnou uzávierkou treba uzavrieť posledné daňové obdobie aktuálneho roka !"));
  if (!TUCT_RocnaUzavierka::PredchadzajuciUzavrety(nRok))
    throw EKolmar(TUCT_RocnaUzavierka::sPredchadzajuciNeuzavrety);
  Skontroluj();
}

// The closing items of year nRok at its last day, unrounded.
struct TPolozky {
  Currency nPrieb, nUver, nBanka, nPeniaze, nPohlad, nZavaz, nZasoby, nMajetok;
};

// Only reads; the progress bar moves from 20 to 80 here, between the 10 set by the caller and the
// 90 set by PociatocnyStav.
TPolozky Polozky(int nRok) {
  const QDate dKoniec(nRok, 12, 31);
  TPolozky p;
  const TObratyJU o = ObratyJUDennika(dKoniec, nRok);
  const TSYS_Result ps =
      Work().Exec(QStringLiteral("SELECT coalesce(prieb_ps, 0), coalesce(uver_ps, 0) FROM ksz.ju_pocstav WHERE rok = :rok"),
                  {{QStringLiteral("rok"), nRok}});
  // A year without a row in ju_pocstav starts from zero, just as a null column does.
  const Currency nPriebPS = ps.RowCount() > 0 ? ps.AsCurrency(0, 0) : Currency();
  const Currency nUverPS = ps.RowCount() > 0 ? ps.AsCurrency(0, 1) : Currency();
  // Turnover of the year plus its own opening amount: ppri 500, vpri 450 and an opening 100 give
  // 150 to carry over.
  p.nPrieb = o.ppri - o.vpri + nPriebPS;
  p.nUver = o.uver + nUverPS;
  TSYS_Teplomer::Pozicia(20);
  p.nBanka = GetStavBankovehoUctu(0).nKonStavTM;
  Skontroluj();
  TSYS_Teplomer::Pozicia(30);
  p.nPeniaze = GetStavPokladne(0).nKonStavTM;
  Skontroluj();
  TSYS_Teplomer::Pozicia(40);
  p.nPohlad = GetNeuhradenePohladavky(dKoniec);
  TSYS_Teplomer::Pozicia(50);
  p.nZavaz = GetNeuhradeneZavazky(dKoniec);
  TSYS_Teplomer::Pozicia(60);
  p.nZasoby = GetHodnotaJUKariet(QString(), dKoniec);
  Skontroluj();
  TSYS_Teplomer::Pozicia(70);
  p.nMajetok = HodnotaDM(dKoniec, nRok);
  TSYS_Teplomer::Pozicia(80);
  return p;
}

// The opening state of the year after: each item to the cent; the difference of
// assets and liabilities from the rounded items, less the reserves the row holds
// (typed on its card), as the card itself counts it.
void PociatocnyStav(int nRok, const TPolozky& p) {
  const auto c = [](const Currency& n) { return QVariant::fromValue(n.RoundHalfUp(2)); };
  // Rounding comes before adding so that the difference agrees with the stored columns: cash
  // 10.004 and bank 10.004 are stored as 10.00 each and count as 20.00, while rounding their sum
  // would give 20.01.
  const Currency nRozdiel = p.nPeniaze.RoundHalfUp(2) + p.nBanka.RoundHalfUp(2) + p.nZasoby.RoundHalfUp(2) +
                            p.nMajetok.RoundHalfUp(2) + p.nPohlad.RoundHalfUp(2) + p.nPrieb.RoundHalfUp(2) -
                            p.nZavaz.RoundHalfUp(2) - p.nUver.RoundHalfUp(2);
  // The amounts replace what the row held and are not added to it. Only opasiv_ps is kept, being
  // read from the row itself; null counts as 0, so a difference of 1000 with reserves of 200 gives
  // maj_ps 800.
  Work().Exec(QStringLiteral("UPDATE ksz.ju_pocstav SET peniaz_ps = :peniaze, banka_ps = :banka, pohlad_ps = :pohlad, "
                             "prieb_ps = :prieb, zp_ps = :majetok, zas_ps = :zasoby, uver_ps = :uver, zavaz_ps = :zavaz, "
                             "maj_ps = CAST(:rozdiel AS numeric) - coalesce(opasiv_ps, 0) WHERE rok = :rok"),
              {{QStringLiteral("peniaze"), c(p.nPeniaze)},
               {QStringLiteral("banka"), c(p.nBanka)},
               {QStringLiteral("pohlad"), c(p.nPohlad)},
               {QStringLiteral("prieb"), c(p.nPrieb)},
               {QStringLiteral("majetok"), c(p.nMajetok)},
               {QStringLiteral("zasoby"), c(p.nZasoby)},
               {QStringLiteral("uver"), c(p.nUver)},
               {QStringLiteral("zavaz"), c(p.nZavaz)},
               {QStringLiteral("rozdiel"), QVariant::fromValue(nRozdiel)},
               {QStringLiteral("rok"), nRok + 1}});
  TSYS_Teplomer::Pozicia(90);
}

// The stock cards of nRok (with bVymazat only those of a quantity other than 0)
// opened in nRok + 1 with their closing quantity and price: a card of the same item
// number there takes them as its opening, else a new card is made; both through the
// card's record, which counts the card's closing state again.
void PrenosKariet(int nRok, bool bVymazat) {
  // The lateral join looks up the card of the same skladpol in the next year, the lowest number if
  // there are several; 0 in the last column means none. The target cards are settled here, before
  // the loop saves anything, so a card created in the loop is not found by a later row.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT h.cislo_subjektu, s.nazov, h.skladpol, h.mj, coalesce(h.cena_ks, 0), coalesce(h.stav_ks, 0), "
                     "coalesce(n.karta, 0) FROM ksz.ju_karty_hlavicka h "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN LATERAL (SELECT min(d.cislo_subjektu) AS karta FROM ksz.ju_karty_hlavicka d "
                     "JOIN ksz.subjekty t ON t.cislo_subjektu = d.cislo_subjektu "
                     "WHERE t.rok = :dalsi AND d.skladpol = h.skladpol) n ON true "
                     "WHERE s.rok = :rok AND (NOT CAST(:vymazat AS boolean) OR coalesce(h.stav_ks, 0) <> 0) ORDER BY s.refer"),
      {{QStringLiteral("rok"), nRok}, {QStringLiteral("dalsi"), nRok + 1}, {QStringLiteral("vymazat"), bVymazat}});
  if (r.RowCount() == 0)
    return;
  const QString sDalsi = QString::number(nRok + 1);
  const QDate dOtvorenie(nRok + 1, 1, 1);
  // One record object serves the whole loop; FRetrieve or FReset loads it anew for every row.
  const std::unique_ptr<TSYS_Zaznam> pKarta = CreateTriedaZaznam(TUCT_JUKartyZaznam::nTrieda);
  pKarta->bBezVerzie = true;
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nNova = int(r.AsInteger(i, 6));
    const bool bNacitana = nNova != 0 ? pKarta->FRetrieve(nNova) : pKarta->FReset(TUCT_JUKartyZaznam::nZlozka, sDalsi);
    if (bNacitana) {
      TSYS_DataSet& h = pKarta->Hlavicka;
      if (!h.Editing())
        h.Edit();
      // Name, item number, unit and current price and quantity are filled only on a new card. An
      // existing card keeps its own and receives just the opening date, price and quantity set
      // below.
      if (nNova == 0) {
        pKarta->Pole("nazov").SetAsString(r.AsString(i, 1));
        pKarta->Pole("skladpol").SetAsString(r.AsString(i, 2));
        pKarta->Pole("mj").SetAsString(r.AsString(i, 3));
        pKarta->Pole("cena_ks").SetAsCurrency(r.AsCurrency(i, 4));
        pKarta->Pole("stav_ks").SetAsCurrency(r.AsCurrency(i, 5));
      }
      pKarta->Pole("datum").SetAsDate(dOtvorenie);
      pKarta->Pole("cena_ps").SetAsCurrency(r.AsCurrency(i, 4));
      pKarta->Pole("stav_ps").SetAsCurrency(r.AsCurrency(i, 5));
    }
    // A card that could not be loaded is not saved, and both failures raise the same error, which
    // ends the whole closing rather than skipping one card.
    if (!bNacitana || !pKarta->FUpdate(true, sDalsi))
      throw EKolmar(QStringLiteral("Chyba pri uložení počiatočného stavu skladovej karty !"));
    TSYS_Teplomer::Pozicia(90, 10, i + 1, r.RowCount());
  }
}

void Uzavretie(int nRok) {
  const QString sRok = QString::number(nRok);
  SYS_Global->SetGlobalVar(SYS_Global->sgUctovnyRok, QString::number(nRok + 1));
  // The closed year is guarded by the database from here on.
  SYS_Global->SetUzavVar(QStringLiteral("UZAVRETY"), QStringLiteral("A"), sRok);
  SYS_Global->SetUzavVar(QStringLiteral("FAKTURY"), QStringLiteral("N"), sRok);
  // With 99 stored, a later run from a window that still shows the earlier step fails in Kontroly.
  SYS_Global->SetUzavVar(QStringLiteral("KROK"), QStringLiteral("99"), sRok);
  // One check covers the setters above, which report through SYS_Error; it has to come before the
  // transaction ends.
  Skontroluj();
}

// The initializer registers the function while the program's static objects are set up, so the
// constant exists for this side effect and is not read. The window is passed as a plain pointer
// and stays owned by the overview.
const bool bFunkcia = TSYS_PrehladGridForm::RegisterSpolocnaFunkcia(
    TUCT_RocnaUzavierkaJU::nFunkcia, [](TSYS_PrehladGridForm& p) { TUCT_RocnaUzavierkaJU::Spusti(p.frmParam.get()); });

} // namespace

void TUCT_RocnaUzavierkaJU::Spusti(TFNC_ParamForm* pOkno) {
  // The cast also gives null for a null pointer, so a missing window and a window of another type
  // end in the same error.
  auto* pUzav = dynamic_cast<TFNC_JUUzavRokForm*>(pOkno);
  if (!pUzav)
    throw EKolmar(QStringLiteral("Ročná uzávierka sa spúšťa len z okna ročnej uzávierky !"));
  pUzav->bShowNoError = true;
  // The result is not used, since the outcome is already in SYS_Error. Only the parameter value 1
  // leaves out cards of quantity 0.
  FRocnaUzavierkaJU(pUzav->nKrok, pUzav->tblParams.FieldByName(QStringLiteral("VYMAZAT_KARTY")).AsString() == QLatin1String("1"));
}

// The working year is read once, before the transaction, and passed to every helper. When a
// caller's transaction is still open at the end, the main window is not notified from here,
// because the new year is not yet final.
bool TUCT_RocnaUzavierkaJU::FRocnaUzavierkaJU(int nKrok, bool bVymazatKarty) {
  const int nRok = SYS_Global->sRok.toInt();
  const QString sRok = QString::number(nRok);
  const QString sNeuspesna = QStringLiteral("Ročná uzávierka roka ") + sRok + QStringLiteral(" nebola úspešná !");
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      [sNeuspesna](const QString& sCause) {
        SYS_Error->SetFail(sCause);
        return sNeuspesna;
      },
      [&] {
        SYS_Error->SetInfo(QStringLiteral("Zahájenie ročnej uzávierky roka ") + sRok + QStringLiteral(" ..."));
        Zamky(nRok);
        Kontroly(nRok, nKrok);
        TSYS_Teplomer teplomer(QStringLiteral("Uzávierka roka ..."));
        TSYS_Teplomer::Pozicia(10);
        PociatocnyStav(nRok, Polozky(nRok));
        PrenosKariet(nRok, bVymazatKarty);
        // Has to stay last: the database guards the year once it is marked closed, and the opening
        // state and the cards must be complete by then.
        Uzavretie(nRok);
        SYS_Error->SetInfo(QStringLiteral("Ročná uzávierka roka ") + sRok + QStringLiteral(" úspešne vykonaná !"));
      });
  // The main window learns of the new year only once it is committed.
  if (bOk && SYS_Global->pMainNotify && SYS_ConnectionForm->TranCount() == 0)
    SYS_Global->pMainNotify->ResetRok();
  return bOk;
}
