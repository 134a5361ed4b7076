/*
 * Prepares year 2026 for other payables, then enters each one by passing its lines to the invoice
 * entry of t with this client's own folder number.
 */
#include "EZavIneClient.h"

#include "invoices/received/UCT_EZavIneZaznam.h"

TEZavIneClient::TEZavIneClient(bool bPrvyRok) : t(bPrvyRok) {
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET konfig_kod_kv = 'XX|XX|XX|XX|XX|XX|B2|B3|A' WHERE rok = 2026"));
  nZvlZav = t.s.Ucet(QStringLiteral("325001"), 2025);
  nMaterial = t.s.Ucet(QStringLiteral("501001"), 2025);
  nSluzby = t.s.Ucet(QStringLiteral("518001"), 2025);
  // A row for 2026 may already exist; then only this one account is replaced and the year's other
  // shared accounts stay as they were.
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, ucet_zvlzav) VALUES (2026, :u) "
                                "ON CONFLICT (rok) DO UPDATE SET ucet_zvlzav = excluded.ucet_zvlzav"),
                 {{QStringLiteral("u"), nZvlZav}});
}

int TEZavIneClient::Zavazok(TUCT_EZavIneZaznam& z, const QList<TEZavClient::TRiadok>& aRiadky,
                            const std::function<void(TUCT_EZavZaznam&)>& fHlavicka) {
  z.Vytvor();
  // The number is read from z after the save, so z must outlive the call.
  return t.Faktura(z, aRiadky, fHlavicka, nZlozka) ? z.nCislo_subjektu : 0;
}

int TEZavIneClient::Zavazok(const QList<TEZavClient::TRiadok>& aRiadky,
                            const std::function<void(TUCT_EZavZaznam&)>& fHlavicka) {
  TUCT_EZavIneZaznam z;
  return Zavazok(z, aRiadky, fHlavicka);
}
