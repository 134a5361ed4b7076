/*
 * Prepares a client with its own euro bank account, writes payment orders through their record
 * object and reads the stored lines back with SQL. The constructor has to finish first, because it
 * opens the year and fills the record numbers the tests use. Prikaz saves only the order's
 * heading; Riadok supplies a payee row for a test to complete, and Riadky shows what reached the
 * database.
 */
#include "PrikazClient.h"

#include "money/orders/SLU_PrikazyZaznam.h"
#include "money/orders/SLU_RiadokPrikazu.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

TPrikazClient::TPrikazClient() {
  SYS_Global->sUctMes = QStringLiteral("0");
  SYS_Global->SetCurDate(QDate(2026, 6, 15));
  s.OtvorenyRokSModulom();
  nEUR = SYS_Global->GetHlavnaMenaID();
  nVUB = GetCisloSubjektu(QStringLiteral("0200"), 10);
  nTatra = GetCisloSubjektu(QStringLiteral("1100"), 10);
  // The currency and bank numbers looked up above are stored in this record, so those lookups have
  // to come first.
  nUcet = s.NovyZaznam(20, 14,
                       {{QStringLiteral("refer"), QStringLiteral("01")},
                        {QStringLiteral("nazov"), QStringLiteral("Bežný účet")},
                        {QStringLiteral("datum"), QDate(2026, 1, 1)},
                        {QStringLiteral("mena"), nEUR},
                        {QStringLiteral("cislo_uctu"), QStringLiteral("2912345609")},
                        {QStringLiteral("kod_banky"), nVUB},
                        {QStringLiteral("iban"), sIBANUctu},
                        {QStringLiteral("sidlo_pobocky"), QStringLiteral("Bratislava")},
                        {QStringLiteral("dorucitel"), QStringLiteral("Ján Novák")},
                        {QStringLiteral("preddef"), QStringLiteral("A")}});
}

// The record object belongs to the caller and stays on the new order after a successful save. A
// refusal by either FReset or FUpdate gives 0.
int TPrikazClient::Prikaz(TSLU_PrikazyZaznam& z, const QString& sNazov) {
  if (!z.FReset(nZlozka))
    return 0;
  z.Pole("NAZOV").SetAsString(sNazov);
  return z.FUpdate(true) ? z.nCislo_subjektu : 0;
}

TSLU_RiadokPrikazu TPrikazClient::Riadok() {
  TSLU_RiadokPrikazu r;
  r.sNazovPrijemcu = QStringLiteral("Dodávateľ s.r.o.");
  r.nSuma = Currency(QStringLiteral("120.50"));
  r.sVarsym = QStringLiteral("2026001");
  return r;
}

// concat_ws leaves out a NULL together with its separator, so a line with no account, IBAN or bank
// reads "1|Dodávateľ s.r.o.|120.50". An order without lines gives an empty text.
QString TPrikazClient::Riadky(int nPrikaz) {
  return Text(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', p.riadok, p.nazov_prijemcu, p.ucet_prijemcu, "
                             "p.iban_prijemcu, b.refer, p.suma_r::numeric(19,2)), ' ; ' ORDER BY p.riadok), '') FROM "
                             "ksz.prikazy_polozka p LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = p.kod_banky_prijemcu "
                             "WHERE p.cislo_subjektu = :d"),
              nPrikaz);
}

QString TPrikazClient::Text(const QString& sSql, int n) {
  return s.owner.Value(sSql, {{QStringLiteral("d"), n}}).toString();
}
