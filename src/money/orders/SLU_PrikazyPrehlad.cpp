/*
 * Shows the payment orders in a grid and runs four functions on them: adding liabilities, making a
 * payroll order and two kinds of export. Each function takes its dialog from frmParam, raises if
 * the dialog has another type, and passes its work to RunFunkcia. There the work stops either by
 * throwing or by leaving a failure in SYS_Error, and in both cases nothing it wrote to the
 * database is kept. The two exports share Exportuj and differ in the writer they hand to it.
 */
#include "money/orders/SLU_PrikazyPrehlad.h"

#include "money/orders/FNC_ExportPrikazovForm.h"
#include "money/orders/FNC_ExportPrikazovSEPAForm.h"
#include "money/orders/FNC_MzdPrikazForm.h"
#include "money/orders/FNC_VyberZavazkovForm.h"
#include "money/orders/SLU_BankoveSubory.h"
#include "money/orders/SLU_CestaExportu.h"
#include "money/orders/SLU_MzdPrikaz.h"
#include "money/orders/SLU_PrikazData.h"
#include "money/orders/SLU_PrikazyZaznam.h"
#include "money/orders/SLU_RiadokPrikazu.h"
#include "money/orders/SLU_SepaPrikaz.h"
#include "money/orders/SLU_ZdrojeExportu.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <cmath>

TSLU_PrikazyPrehlad::TSLU_PrikazyPrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  // The IBAN shows in groups of four, as it is typed.
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    // Changes only the text shown; the field keeps the IBAN without blanks. The handler is set
    // after opening because it hangs on the field object.
    ds.FieldByName(QStringLiteral("iban")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return IbanVSkupinach(v.toString());
    };
  };
  // PopisTriedy returns a description by value, so the list columns added here stay out of the
  // records that use the same description.
  Vytvor(TSLU_PrikazyZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Číslo"), 90)
             .Zoznam(S("nazov"), S("Text"), 200)
             .Zoznam(S("suma_celkom"), S("Suma príkazu"), 100).Format(S(",0.00"))
             .Zoznam(S("mena_refer"), S("Mena"), 50)
             .Zoznam(S("d_splatnosti"), S("D. splat."), 80)
             .Zoznam(S("ihned"), S("Ihneď"), 50)
             .Zoznam(S("d_vystavenia"), S("D. vyst."), 80)
             .Zoznam(S("ucet_banky_refer"), S("Účet banky"), 70)
             .Zoznam(S("iban"), S("IBAN"), 210)
             .Zoznam(S("cislo_uctu"), S("Číslo účtu"), 110)
             .Zoznam(S("kod_banky_refer"), S("Kód banky"), 70)
             .Zoznam(S("sidlo"), S("Sídlo banky"), 120)
             .Zoznam(S("dorucitel"), S("Doručiteľ"), 120)
             .Zoznam(S("podciarknut"), S("Podčiarknuť"), 70).Skryty());
  // Each function checks its dialog before it enters RunFunkcia, so an exception from that check
  // passes out through these handlers and is not turned into the function's failure message.
  RegisterFunkcia(nFunkciaVyberZavazkov, [this] { FVyberZavazkov(); });
  RegisterFunkcia(nFunkciaMzdPrikaz, [this] { FMzdPrikaz(); });
  RegisterFunkcia(nFunkciaExport, [this] { FExportPrikazov(); });
  RegisterFunkcia(nFunkciaExportSEPA, [this] { FExportPrikazovSEPA(); });
}

bool TSLU_PrikazyPrehlad::RunFunkcia(const TSpravy& spravy, const std::function<void(TSLU_PrikazyZaznam&)>& fPraca) {
  const TSYS_WaitCursor cursor;
  // The first callable turns the reason of a stop into messages, the second does the work. The
  // record is made inside the second, so each run starts with one that carries nothing over from
  // an earlier run.
  return SYS_ConnectionForm->RunInTransaction(
      [&spravy](const QString& sPricina) {
        SYS_Error->SetFail(sPricina);
        return spravy.sNeuspech;
      },
      [&] {
        TSLU_PrikazyZaznam z;
        z.Vytvor();
        SYS_Error->SetInfo(spravy.sZaciatok);
        fPraca(z);
        // A failure the work reported and went on after: the end rolls back all the same.
        if (SYS_Error->Failed()) {
          // The work came back normally here, yet the failure stays set in SYS_Error, and the
          // success message is skipped.
          SYS_Error->SetFail(spravy.sNeuspech);
          return;
        }
        // The payroll function passes an empty text and so gets no success message from here.
        if (!spravy.sUspech.isEmpty())
          SYS_Error->SetInfo(spravy.sUspech);
      });
}

int TSLU_PrikazyPrehlad::PrvyPrikaz() const {
  // value(0) gives 0 for an empty list, so one test covers both no marks and a number that is no
  // order. With 512 and 498 marked, in that order, the result is 512.
  const int nPrikaz = aSubjekty.value(0);
  if (nPrikaz <= 0)
    throw EKolmar(QStringLiteral("Nie je označený žiadny platobný príkaz !"));
  return nPrikaz;
}

void TSLU_PrikazyPrehlad::FVyberZavazkov() {
  const QString sChybaZavazku = QStringLiteral("Chyba pri uložení záväzku do príkazu !");
  auto* pDialog = dynamic_cast<TFNC_VyberZavazkovForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  RunFunkcia({QStringLiteral("Zahájenie výberu záväzkov do príkazu ..."),
              QStringLiteral("Výber záväzkov bol úspešne vykonaný !"), QStringLiteral("Výber záväzkov nebol úspešný !")},
             [&](TSLU_PrikazyZaznam& z) {
               QList<int> aZavazky = pDialog->DevGrid->MarkedRecords();
               // Marks of 0, 71, 0, 85 become 71, 85. If only group rows were marked, the list is
               // empty now and the run stops instead of reporting success for nothing.
               aZavazky.removeAll(0); // group rows
               if (aZavazky.isEmpty())
                 throw EKolmar(QStringLiteral("Počet označených záväzkov je nula !"));
               const TSYS_Teplomer teplomer(QStringLiteral("Výber záväzkov ..."));
               TSYS_Teplomer::Pozicia(1);
               // The order is read once and saved once with all its new lines, each checked
               // as it is added: a save per line would write the order's header row and
               // register row again each time, and in one transaction each write leaves
               // the next one more row versions to pass.
               if (!z.FRetrieve(PrvyPrikaz()))
                 throw EKolmar(QStringLiteral("Chyba pri načítaní platobného príkazu !"));
               // Read after FRetrieve, since the date comes from the loaded order. 5 March 2024
               // becomes "20240305".
               const QString sDatum = z.Pole("D_VYSTAVENIA").AsDate().toString(QStringLiteral("yyyyMMdd"));
               // Maps a liability's number to its row in the dialog, fetched once for the whole
               // loop.
               const QHash<int, int> aRiadky = pDialog->Riadky();
               const qsizetype n = aZavazky.size();
               for (qsizetype i = 0; i < n; ++i) {
                 // Percent done: three liabilities give 33, 67 and 100. The list was found not
                 // empty above, so n is at least 1.
                 TSYS_Teplomer::Pozicia(int(std::lround(100.0 / double(n) * double(i + 1))));
                 // Row 0 is a valid row, hence -1 as the mark for a liability that is not listed.
                 const int nRiadok = aRiadky.value(aZavazky[i], -1);
                 if (nRiadok < 0)
                   throw EKolmar(QStringLiteral("Záväzok č. %1 nie je v zozname !").arg(aZavazky[i]));
                 // Checks the line and posts it to the order's line set without saving; the single
                 // FUpdate after the loop does that.
                 if (!z.PripravRiadok(pDialog->Riadok(nRiadok)))
                   throw EKolmar(sChybaZavazku);
                 // This date goes out inside the loop, before the order itself is saved. If a
                 // later liability fails, the transaction takes the dates already set back with
                 // it.
                 if (!SetTriedaVarS(pDialog->Trieda(nRiadok), aZavazky[i], QStringLiteral("d_prikazu"), sDatum))
                   throw EKolmar(QStringLiteral("Chyba pri aktualizácií dátumu príkazu na záväzku !"));
               }
               if (!z.FUpdate(true, SYS_Global->sRok))
                 throw EKolmar(sChybaZavazku);
             });
}

void TSLU_PrikazyPrehlad::FMzdPrikaz() {
  auto* pDialog = dynamic_cast<TFNC_MzdPrikazForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  // The overview's folder wins when it is set; with 0 or less the order goes to the payroll
  // folder.
  const int nZlozka = nZlozkaG > 0 ? nZlozkaG : TSLU_PrikazyZaznam::nZlozkaMzdy;
  RunFunkcia({QStringLiteral("Zahájenie výberu položiek do príkazu ..."), QString(),
              QStringLiteral("Výber položiek do príkazu nebol úspešný !")},
             [&](TSLU_PrikazyZaznam& z) { TSLU_MzdPrikaz(TSLU_MzdPrikaz::Volby(*pDialog)).Vykonaj(z, nZlozka); });
}

namespace {
// The folder of an export function's dialog.
QString CestaDialogu(const TFNC_ParamForm& d) { return d.tblParams.FieldByName(QStringLiteral("CESTA")).AsString(); }
} // namespace

// Both exports write the first marked order in the one frame of the functions, the
// writer reporting its own failure; only a written file makes the folder remembered.
void TSLU_PrikazyPrehlad::Exportuj(const QString& sZaciatok, const QString& sCesta,
                                    const std::function<bool(const TSLU_PrikazData&)>& fZapis) {
  RunFunkcia({sZaciatok, QStringLiteral("Export príkazu bol úspešne vykonaný !"),
              QStringLiteral("Export príkazu nebol úspešný !")},
             [&](TSLU_PrikazyZaznam&) {
               // Taken inside the frame, so a missing mark or an order that no longer exists is
               // reported as a failed export.
               const int nPrikaz = PrvyPrikaz();
               // A writer that returns false must also have set a failure in SYS_Error. RunFunkcia
               // looks there and does not see this result, so without it the success message would
               // follow.
               if (fZapis(TSLU_PrikazyZaznam::DataExportu(nPrikaz)))
                 TSLU_CestaExportu::Zapamataj(nPrikaz, nZlozkaG, sCesta);
             });
}

void TSLU_PrikazyPrehlad::FExportPrikazov() {
  auto* pDialog = dynamic_cast<TFNC_ExportPrikazovForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const QString sCesta = CestaDialogu(*pDialog);
  // Only exactly "A" chooses ABO; an empty or other value counts as no.
  const bool bABO = pDialog->tblParams.FieldByName(QStringLiteral("ABO")).AsString() == QLatin1String("A");
  Exportuj(QStringLiteral("Zahájenie exportu príkazu ..."), sCesta, [&](const TSLU_PrikazData& data) {
    return TSLU_BankoveSubory::ExportujBankovySubor(data, sCesta, bABO, ZdrojeProgramu());
  });
}

void TSLU_PrikazyPrehlad::FExportPrikazovSEPA() {
  auto* pDialog = dynamic_cast<TFNC_ExportPrikazovSEPAForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const QString sCesta = CestaDialogu(*pDialog);
  const int nOznacenie = pDialog->tblParams.FieldByName(QStringLiteral("OZNACENIE")).AsInteger();
  const QString sZaciatok = QStringLiteral("Zahájenie exportu príkazu do SEPA CCT (XML)...");
  // The writer captures local variables by reference, which holds because Exportuj finishes the
  // run before it returns.
  Exportuj(sZaciatok, sCesta, [&](const TSLU_PrikazData& data) {
    if (TSLU_SepaPrikaz::ExportSEPA(data, sCesta, nOznacenie, ZdrojeProgramu()))
      return true;
    // Adds the code of the payer's bank to the report and, by setting the failure, makes
    // RunFunkcia roll back.
    SYS_Error->SetFail(
        QStringLiteral("Chyba pri exporte príkazu do SEPA CCT (XML) pre banku %1 !").arg(data.sKodBanky));
    return false;
  });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSLU_PrikazyPrehlad);
