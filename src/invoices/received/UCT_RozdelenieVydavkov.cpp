/*
 * Moves the part of a paid expense that may not reduce the tax base to another kind, by an
 * internal document with a pair of opposite lines for the base and another for the VAT. Spusti
 * reads the dialog of the function into a TPresun, and Vytvor writes the document in one
 * transaction, using Preuctuj for each pair. Uhrady supplies what was paid and on which kinds,
 * Podiel the share of an amount. Preposli serves another overview by lending its dialog to the
 * received invoices' function and taking it back afterwards.
 */
#include "invoices/received/UCT_RozdelenieVydavkov.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace UCT_RozdelenieVydavkov {

namespace {

constexpr int nTriedaInterneho = 52, nZlozkaInterneho = 54;
// Function 141 of the received invoices, which the other payables' function runs.
constexpr int nTriedaFaktur = 32, nFunkciaFaktur = 141, nZlozkaFaktur = 31;

// The two lines of one amount: off the kind it leaves, onto the kind it moves to,
// the document saved after each.
void Preuctuj(TSYS_DokladZaznam& d, const QString& sText, const Currency& nSuma, int nDruh, int nNovyDruh,
              const char* sDruh) {
  // nRiadok serves the messages only. Each call adds one line and saves the document.
  const auto riadok = [&](int nRiadok, const Currency& nSumaRiadku, int nDruhRiadku) {
    SYS_Error->SetInfo(QStringLiteral("Preúčtovanie %1 - riadok %2 ...")
                           .arg(sDruh[0] == 'z' ? QStringLiteral("základu") : QStringLiteral("DPH"))
                           .arg(nRiadok));
    // One text for both failures: "1z" is the first line of the base, "2d" the second line of the
    // VAT.
    const QString sChyba =
        QStringLiteral("Uloženie riadku %1%2 interného dokladu nebolo úspešné !").arg(nRiadok).arg(QLatin1Char(sDruh[0]));
    // A false result becomes an exception so that it leaves the transaction in Vytvor; a plain
    // return would let half a pair be kept.
    if (!d.FResetPolozka())
      throw EKolmar(sChyba);
    d.PoleRiadku("text_r").SetAsString(sText);
    d.PoleRiadku("mimoriadny").SetAsString(QStringLiteral("N"));
    d.PoleRiadku("operacia").SetAsString(QStringLiteral("-"));
    d.PoleRiadku("suma_r").SetAsCurrency(nSumaRiadku);
    d.PoleRiadku("suma_r_cm").SetAsCurrency(nSumaRiadku);
    // The column ucet holds the kind here, as in the payment lines from which Uhrady reads the
    // kinds.
    d.PoleRiadku("ucet").SetAsInteger(nDruhRiadku);
    if (!d.FUpdate(true))
      throw EKolmar(sChyba);
  };
  // The pair adds up to zero: moving 20.00 from kind 5 to kind 7 writes -20.00 on 5 and 20.00 on
  // 7.
  riadok(1, -nSuma, nDruh);
  riadok(2, nSuma, nNovyDruh);
}

} // namespace

TUhrady Uhrady(int nFaktura) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params params{{QStringLiteral("f"), nFaktura}};
  TUhrady u;
  // Sums without GROUP BY return one row even when nothing was paid, so row 0 can be read
  // unchecked and the amounts are then 0. The paid amount includes VAT: payments of 120.00 with
  // VAT of 20.00 give a base of 100.00.
  const TSYS_Result h = c.Exec(
      QStringLiteral("SELECT coalesce(sum(coalesce(suma, 0) - coalesce(uhrada_dph, 0)), 0), "
                     "coalesce(sum(coalesce(uhrada_dph, 0)), 0), "
                     "(SELECT coalesce(neuhr_suma, 0) FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :f), "
                     "(SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :f) FROM ksz.uhrady WHERE parovy = :f"),
      params);
  u.nZaklad = h.AsCurrency(0, 0);
  u.nDPH = h.AsCurrency(0, 1);
  u.nNeuhradene = h.AsCurrency(0, 2);
  u.sRefer = h.AsString(0, 3).trimmed();
  // The line that carried a payment: of a bank statement, else of a cash document,
  // else of a single-entry internal document.
  const TSYS_Result d = c.Exec(
      QStringLiteral("SELECT druh FROM (SELECT coalesce(b.ucet, p.ucet, i.ucet) AS druh, min(u.cislo_subjektu) AS prva "
                     "FROM ksz.uhrady u "
                     "LEFT JOIN ksz.bankove_vypisy_polozka b ON b.cislo_subjektu = u.prv_doklad AND b.riadok = u.prv_riadok "
                     "LEFT JOIN ksz.pokladnicne_doklady_polozka p ON p.cislo_subjektu = u.prv_doklad "
                     "AND p.riadok = u.prv_riadok "
                     "LEFT JOIN ksz.ju_interne_polozka i ON i.cislo_subjektu = u.prv_doklad AND i.riadok = u.prv_riadok "
                     "WHERE u.parovy = :f GROUP BY 1) k WHERE druh IS NOT NULL ORDER BY prva"),
      params);
  // Each kind comes once, ordered by the lowest payment number on it, so the first entry is the
  // kind of the first payment. Payments whose line is in none of the three tables add nothing.
  for (int i = 0; i < d.RowCount(); ++i)
    u.aDruhy << int(d.AsInteger(i, 0));
  return u;
}

// Rounds to the lower cent on both sides of zero: 33 % of 10.01 is 3.3033 and gives 3.30, while 33
// % of -10.01 gives -3.31.
Currency Podiel(const Currency& nSuma, int nPercento) {
  // Down is towards zero: below zero the floor is away from it.
  return Currency::MultiplyDivide(nSuma, Currency(nPercento), Currency(100), 2,
                                  nSuma < Currency() ? Currency::TRound::Up : Currency::TRound::Down);
}

QString Nadpis(int nPercento) { return QString::number(nPercento) + QLatin1Char('%'); }

// For 20 and "123 " the name is "Preúčtovanie 20% (123)"; the blanks around the number are cut
// off.
QString NazovDokladu(int nPercento, const QString& sRefer) {
  return QStringLiteral("Preúčtovanie ") + Nadpis(nPercento) + QStringLiteral(" (") + sRefer.trimmed() +
         QLatin1Char(')');
}

// Returns the number of the new document, or 0 after the failure was reported. Everything from the
// reset to the last line runs in one transaction, so a failure on a later line leaves no header
// behind.
int Vytvor(const TPresun& p) {
  int nDoklad = 0;
  const bool bVytvoreny = SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) { return sPricina; },
      [&] {
        std::unique_ptr<TSYS_Zaznam> pZaznam = CreateTriedaZaznam(nTriedaInterneho);
        // Only a record with lines can take the pairs, so the cast also covers a class that gave
        // no record. The object stays owned by pZaznam.
        auto* d = dynamic_cast<TSYS_DokladZaznam*>(pZaznam.get());
        if (!d)
          throw EKolmar(QStringLiteral("Trieda č. %1 nemá doklad s riadkami !").arg(nTriedaInterneho));
        SYS_Error->SetInfo(QStringLiteral("Zahájenie vytvorenia interného dokladu pre rozdelenie výdavkov ..."));
        const TSYS_Result f = SYS_ConnectionForm->SQLConnect.Exec(
            QStringLiteral("SELECT h.d_vyhotovenia, s.refer FROM ksz.zavazky_hlavicka h "
                           "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu WHERE h.cislo_subjektu = :f"),
            {{QStringLiteral("f"), p.nFaktura}});
        // Checked before the reset, as the name and date of the new document come from this row.
        if (f.RowCount() == 0)
          throw EKolmar(QStringLiteral("Doklad č. %1 neexistuje !").arg(p.nFaktura));
        const QString sChyba = QStringLiteral("Uloženie interného dokladu nebolo úspešné !");
        if (!d->FReset(nZlozkaInterneho))
          throw EKolmar(sChyba);
        d->Pole("nazov").SetAsString(NazovDokladu(p.nPercento, f.AsString(0, 1)));
        // The document takes the issue date of the invoice, not the date of its payment.
        d->Pole("datum").SetAsDate(f.AsDate(0, 0));
        d->Pole("prv_doklad").SetAsInteger(p.nFaktura);
        // The header first: a move whose amounts are all 0 still leaves its document,
        // which the run reports as made.
        if (!d->FUpdate(true))
          throw EKolmar(sChyba);
        const QString sNadpis = Nadpis(p.nPercento);
        // A zero part gets no lines: a base of 30.00 with VAT of 0 makes two lines, and both parts
        // set make four.
        if (p.nZaklad != Currency())
          Preuctuj(*d, QStringLiteral("Základ - ") + sNadpis, p.nZaklad, p.nDruhZaklad, p.nNovyDruhZaklad, "z");
        if (p.nDPH != Currency())
          Preuctuj(*d, QStringLiteral("DPH - ") + sNadpis, p.nDPH, p.nDruhDPH, p.nNovyDruhDPH, "d");
        nDoklad = d->nCislo_subjektu;
        SYS_Error->SetInfo(QStringLiteral("Vytvorenie interného dokladu č. \"") + GetReferSubjektu(nDoklad).trimmed() +
                           QStringLiteral("\" bolo úspešne dokončené !"));
      });
  // nDoklad may already be set when the transaction fails, so the result of the transaction
  // decides and not the number.
  if (bVytvoreny)
    return nDoklad;
  SYS_Error->SetFail(QStringLiteral("Vytvorenie interného dokladu nebolo úspešné !"));
  return 0;
}

void Spusti(TSYS_PrehladGridForm& prehlad) {
  if (!prehlad.frmParam)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  TFNC_ParamForm& dialog = *prehlad.frmParam;
  dialog.bShowNoError = true;
  const TSYS_DataSet& par = dialog.tblParams;
  const auto n = [&par](const char* s) { return par.FieldByName(s).AsInteger(); };
  const auto c = [&par](const char* s) { return par.FieldByName(s).AsCurrency(); };
  TPresun presun;
  // The first positive number is taken and further marked documents are ignored.
  for (int nCislo : prehlad.aSubjekty)
    if (nCislo > 0) {
      presun.nFaktura = nCislo;
      break;
    }
  // The percentage goes only into the texts. The amounts are taken as the dialog holds them and
  // are not calculated again from it.
  presun.nPercento = n("NEOVP");
  presun.nZaklad = c("ZAKLAD_NEOVP");
  presun.nDPH = c("DPH_NEOVP");
  presun.nDruhZaklad = n("DRUH_OVP_ZAKLAD");
  presun.nDruhDPH = n("DRUH_OVP_DPH");
  presun.nNovyDruhZaklad = n("DRUH_NEOVP_ZAKLAD");
  presun.nNovyDruhDPH = n("DRUH_NEOVP_DPH");
  Vytvor(presun);
}

void Preposli(TSYS_PrehladGridForm& prehlad) {
  // Declared before vrat and so destroyed after it; the destructor of vrat still works with this
  // pointer.
  std::unique_ptr<TSYS_PrehladGridForm> pFunkcia;
  // The dialog is lent to the function and comes back before the function is freed.
  struct TVrat {
    TSYS_PrehladGridForm& prehlad;
    std::unique_ptr<TSYS_PrehladGridForm>& pFunkcia;
    // Runs on every way out, also after the early return. The dialog is taken back only when the
    // overview has none, so one that was not lent yet is not overwritten with an empty pointer.
    ~TVrat() {
      if (pFunkcia && !prehlad.frmParam)
        prehlad.frmParam = std::move(pFunkcia->frmParam);
      FreeFunkcia(pFunkcia);
    }
  } vrat{prehlad, pFunkcia};
  if (!CreateFunkcia(nTriedaFaktur, nFunkciaFaktur, pFunkcia, nZlozkaFaktur) || !pFunkcia) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri vytvorení funkcie pre rozdelenie výdavkov !"));
    return;
  }
  pFunkcia->aSubjekty.clear();
  for (int nCislo : prehlad.aSubjekty)
    if (nCislo > 0) {
      pFunkcia->aSubjekty = {nCislo};
      break;
    }
  // Must agree with the list just filled: 1, or 0 when nothing valid was marked.
  pFunkcia->nPocetSub = int(pFunkcia->aSubjekty.size());
  // From here until vrat is destroyed the overview has no dialog of its own.
  pFunkcia->frmParam = std::move(prehlad.frmParam);
  // EAbort ends the run without a message; other exceptions are reported here, so the calling
  // overview does not see them.
  try {
    pFunkcia->FRun();
  } catch (const EAbort&) {
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
}

} // namespace UCT_RozdelenieVydavkov
