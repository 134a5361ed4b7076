/*
 * Three grid overviews that set their SELECT, columns and functions in the constructor, so the
 * base class can do the rest by class name. A function works on aSubjekty, the record numbers
 * handed to it, and reaches the database through SYS_ConnectionForm. The table ksz.smp_beh serves
 * as the trace from which a test can read which entries a function got.
 */
#include "support/SampleOverviews.h"

#include "support/SampleModule.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

TSMP_PartnerPrehlad::TSMP_PartnerPrehlad() {
  // The join starts from the partner table, so a partner without a ksz.subjekty row would still be
  // listed, with refer and nazov null.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT subjekty.refer AS refer, subjekty.nazov AS nazov, ksz.smp_partner.obec, "
                     "ksz.smp_partner.kredit, ksz.smp_partner.stav, ksz.smp_partner.cislo_subjektu"),
      QStringLiteral("  FROM ksz.smp_partner"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_partner.cislo_subjektu"),
      QStringLiteral(" ORDER BY subjekty.nazov")};
  // The first argument has to match an output name of the SELECT above; the unaliased columns go
  // by their bare name, without schema and table.
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Referencia"), 90);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 200);
  DevGrid->AddColumn(QStringLiteral("obec"), QStringLiteral("Obec"), 140);
  DevGrid->AddColumn(QStringLiteral("kredit"), QStringLiteral("Kredit"), 100);
  DevGrid->AddColumn(QStringLiteral("stav"), QStringLiteral("Stav"), 50);
  DevGrid->AddColumn(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 70);
  // The lambdas only bind the functions to their numbers; aSubjekty is read when one runs, not
  // here.
  RegisterFunkcia(SampleModule::nFunkcia, [this] { FPrepocetKreditu(); });
  RegisterFunkcia(SampleModule::nFunkciaSuma, [this] { FNavysenieKreditu(); });
  RegisterFunkcia(SampleModule::nFunkciaUpozornenie, [this] { FKontrolaEmailov(); });
  RegisterFunkcia(SampleModule::nFunkciaUzavierka, [this] { FUzavierka(); });
  // Throws before any database work, so there is nothing to roll back and only the handling of the
  // exception itself is exercised.
  RegisterFunkcia(SampleModule::nFunkciaVynimka,
                  [] { throw EKolmar(QStringLiteral("Súbor kredity.csv sa nenašiel !")); });
}

// Shared body of functions 9001 and 9002, which differ only in where the amount comes from.
void TSMP_PartnerPrehlad::PridajKredit(const Currency& nSuma) {
  // No record handed on: nothing written, and so said.
  if (aSubjekty.isEmpty()) {
    // Leaves before a transaction is opened.
    TSYS_AuditLog::NoResult(QStringLiteral("Nie je označený žiadny partner, kredit sa nezmenil !"));
    return;
  }
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri prepočte kreditu !"), [&] {
    // Works per entry, not per distinct record: a number that stands twice in aSubjekty is noted
    // twice and its credit grows twice, by 200 for an amount of 100. An entry of 0 is noted too,
    // unlike in FUzavierka, which skips it.
    for (int nCislo : aSubjekty) {
      c.Exec(QStringLiteral("INSERT INTO ksz.smp_beh (cislo_subjektu) VALUES (:cislo)"),
             {{QStringLiteral("cislo"), nCislo}});
      c.Exec(QStringLiteral("UPDATE ksz.smp_partner SET kredit = kredit + :suma WHERE cislo_subjektu = :cislo"),
             {{QStringLiteral("suma"), CurrVar(nSuma)}, {QStringLiteral("cislo"), nCislo}});
    }
  });
}

void TSMP_PartnerPrehlad::FPrepocetKreditu() { PridajKredit(Currency(100)); }

void TSMP_PartnerPrehlad::FNavysenieKreditu() {
  // Needs a parameter dialog with a field SUMA, such as TSMP_KreditParamForm, whose FBeforeOK lets
  // only amounts above zero through.
  PridajKredit(frmParam->tblParams.FieldByName(QStringLiteral("SUMA")).AsCurrency());
}

// Reads only and never stops at a finding: each partner without an address adds its own warning.
// AddPartners sets no e-mail, so its partners are ready cases for it.
void TSMP_PartnerPrehlad::FKontrolaEmailov() {
  for (int nCislo : aSubjekty)
    if (nCislo != 0 && GetTriedaVarS(nTriedaG, nCislo, QStringLiteral("email")).isEmpty())
      SYS_Error->SetWarning(QStringLiteral("Partner %1 nemá e-mailovú adresu !").arg(GetReferSubjektu(nCislo)));
}

// Each partner in its own transaction: a refused one rolls back alone.
void TSMP_PartnerPrehlad::FUzavierka() {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  for (int nCislo : aSubjekty) {
    // An entry of 0 stands for no record; it is passed over before a transaction is opened.
    if (nCislo == 0)
      continue;
    SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri uzávierke partnera !"), [&] {
      const TSYS_Params key{{QStringLiteral("cislo"), nCislo}};
      // Written in the same transaction as the closing, so when the partner is refused its note
      // disappears with the rollback and ksz.smp_beh keeps the closed ones only.
      c.Exec(QStringLiteral("INSERT INTO ksz.smp_beh (cislo_subjektu) VALUES (:cislo)"), key);
      // The state is tested inside the UPDATE, so check and change are one step, and no affected
      // row means refusal. P00003 from AddPartners has stav 'R' and throws; P00001 with 'Z'
      // becomes 'U'. A partner already at 'U' still matches and passes again.
      if (c.Exec(QStringLiteral("UPDATE ksz.smp_partner SET stav = 'U' WHERE cislo_subjektu = :cislo AND stav <> 'R'"),
                 key)
              .AffectedRows() == 0)
        throw EKolmar(QStringLiteral("Partner %1 je rozúčtovaný !").arg(GetReferSubjektu(nCislo)));
    });
  }
}

TSMP_DokladPrehlad::TSMP_DokladPrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT subjekty.refer AS refer, subjekty.nazov AS nazov, ksz.smp_doklad.cislo_subjektu"),
      QStringLiteral("  FROM ksz.smp_doklad"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_doklad.cislo_subjektu"),
      QStringLiteral(" ORDER BY subjekty.refer")};
  DevGrid->AddColumn(QStringLiteral("refer"));
  DevGrid->AddColumn(QStringLiteral("nazov"));
  DevGrid->AddColumn(QStringLiteral("cislo_subjektu"));
  // Class and folder are fixed here, so the overview belongs to 9002 as soon as it is constructed.
  nTriedaG = SampleModule::nTriedaDoklad;
  nZlozkaG = SampleModule::nZlozkaDoklad;
  // Entries are noted exactly as handed on, zeros and repeats included, and without a transaction
  // opened here.
  RegisterFunkcia(SampleModule::nFunkciaRiadky, [this] {
    for (int nCislo : aSubjekty)
      SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("INSERT INTO ksz.smp_beh (cislo_subjektu) VALUES (:cislo)"),
                                          {{QStringLiteral("cislo"), nCislo}});
  });
}

TSMP_ChybnyPrehlad::TSMP_ChybnyPrehlad() {
  // Same shape as the document overview except for the table, so construction succeeds and the
  // error comes from the database when the list is opened.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT subjekty.refer AS refer, subjekty.nazov AS nazov, ksz.smp_neexistuje.cislo_subjektu"),
      QStringLiteral("  FROM ksz.smp_neexistuje"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_neexistuje.cislo_subjektu"),
      QStringLiteral(" ORDER BY subjekty.refer")};
  DevGrid->AddColumn(QStringLiteral("refer"));
  DevGrid->AddColumn(QStringLiteral("cislo_subjektu"));
}

// The registered name must equal the text in trieda_prehlad of ksz.triedy; SampleModule::Install
// writes 'TSMP_PartnerPrehlad' there, so a renamed class needs both changed.
KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_PartnerPrehlad);
KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_DokladPrehlad);
KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_ChybnyPrehlad);
