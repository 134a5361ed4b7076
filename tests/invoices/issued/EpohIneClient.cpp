/*
 * Sets up double-entry books for documents saved through TUCT_EpohIneZaznam and reads back their
 * postings. The constructor creates the accounts before the 2026 settings refer to them. Doklad
 * returns the document number that Dennik and Stav take, or 0 after a refused save.
 */
#include "EpohIneClient.h"

#include "invoices/issued/UCT_EpohIneZaznam.h"
#include "system/core/runtime/SYS_Global.h"

TEpohIneClient::TEpohIneClient(bool bPrvyRok, const char* sKodyKV) : t(bPrvyRok) {
  t.nZlozkaFaktur = nZlozka;
  // The setting is global, so the old value is kept for the destructor; otherwise double entry
  // would carry over into later tests.
  bPU = SYS_Global->IsPU();
  SYS_Global->SetPU(true);
  nZvlpoh = t.s.Ucet(QStringLiteral("315001"), 2025);
  nUcetDokladu = t.s.Ucet(QStringLiteral("315002"), 2025);
  nVynos648 = t.s.Ucet(QStringLiteral("648001"), 2025);
  nVynos602 = t.s.Ucet(QStringLiteral("602001"), 2025);
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET ucet_zvlpoh = :u WHERE rok = 2026"),
                 {{QStringLiteral("u"), nZvlpoh}});
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET konfig_kod_kv = :k WHERE rok = 2026"),
                 {{QStringLiteral("k"), QString::fromLatin1(sKodyKV)}});
}

TEpohIneClient::~TEpohIneClient() { SYS_Global->SetPU(bPU); }

int TEpohIneClient::Doklad(TUCT_EpohIneZaznam& z, const QList<TEpohClient::TRiadok>& aRiadky, const QList<int>& aUcty,
                           const std::function<void(TUCT_EpohIneZaznam&)>& fHlavicka) {
  if (!t.Faktura(z, aRiadky, [&](TUCT_EpohZaznam& h) {
        // The downcast relies on Faktura handing back the same z it was given.
        if (fHlavicka)
          fHlavicka(static_cast<TUCT_EpohIneZaznam&>(h));
      }))
    return 0;
  // Accounts go by position, aUcty[0] to riadok 1, straight into the saved rows; z is not reloaded
  // here.
  for (int i = 0; i < aUcty.size(); ++i)
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_polozka SET ucet = :u WHERE cislo_subjektu = :d AND riadok = :r"),
                   {{QStringLiteral("u"), aUcty[i]}, {QStringLiteral("d"), z.nCislo_subjektu}, {QStringLiteral("r"), i + 1}});
  return z.nCislo_subjektu;
}

QStringList TEpohIneClient::Dennik(int nDoklad) {
  const TSYS_Result r = t.s.owner.Exec(
      QStringLiteral("SELECT concat_ws('|', d.prv_riadok, mu.refer, du.refer, d.suma::numeric(19, 2), "
                     "to_char(d.datum, 'YYYY-MM-DD')) FROM ksz.dennik d "
                     "LEFT JOIN ksz.subjekty mu ON mu.cislo_subjektu = d.md_ucet "
                     "LEFT JOIN ksz.subjekty du ON du.cislo_subjektu = d.dal_ucet "
                     "WHERE d.prv_doklad = :d ORDER BY 1"),
      {{QStringLiteral("d"), nDoklad}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

QString TEpohIneClient::Stav(int nDoklad) {
  return t.Text(QStringLiteral("SELECT stav FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), nDoklad);
}
