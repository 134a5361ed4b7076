/*
 * Builds the ledger data that settlement tests run on, drives a posting or a settlement record
 * over it, and reads the outcome back from the database. The constructor seeds the currency,
 * accounts and rate-difference settings first; invoices and rates are then inserted by plain SQL,
 * without going through their records. Settlement documents, by contrast, go through their record,
 * a header first and then its lines. The readers turn rows into texts joined by '|', so a test can
 * compare whole rows with one literal.
 */
#include "MimoClient.h"

#include "money/settlements/UCT_VyrovnanieZaznam.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

TMimoClient::TMimoClient() {
  nUSD = Zaznam(15, QStringLiteral("USD"));
  // The currency's row takes the number Zaznam has just given, so the register entry has to come
  // first.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.cudzie_meny (cislo_subjektu, mnozstvo) VALUES (:m, 1)"),
               {{QStringLiteral("m"), nUSD}});
  // bPartner: the account keeps partners and symbols; bUtvar: units and activities.
  const auto ucet = [this](const char* sRefer, bool bPartner, bool bUtvar) {
    const int n = s.Ucet(QString::fromLatin1(sRefer), 2025);
    const auto priznak = [](bool b) { return QString::fromLatin1(b ? "A" : "N"); };
    // One flag sets two columns: 311001 ends with A, A, N, N and 663001 with N, N, A, A, in the
    // order of the SET list.
    s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = :p, p_parznak = :p, p_utvar = :u, "
                                "p_okruh = :u WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), n}, {QStringLiteral("p"), priznak(bPartner)}, {QStringLiteral("u"), priznak(bUtvar)}});
    return n;
  };
  nOdb = ucet("311001", true, false);
  nDod = ucet("321001", true, false);
  nPripred = ucet("324001", true, false);
  nPospred = ucet("314001", true, false);
  nVnuzuc = ucet("395001", false, false);
  nZisky = ucet("663001", false, true);
  nStraty = ucet("563001", false, true);
  nUtvarKurz = Zaznam(3, QStringLiteral("KURZ"));
  nOkruhKurz = Zaznam(4, QStringLiteral("FIN"));
  // An UPDATE changes nothing when no row for 2026 exists, so that row must be there beforehand.
  // The accounts, unit and activity are created before it because their numbers are bound here;
  // 378001 and 379001 are created while the list is built and not kept in a member.
  s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET ucet_odb = :o, ucet_dod = :d, ucet_pripred = :pr, "
                              "ucet_pospred = :po, ucet_zvlpoh = :zp, ucet_zvlzav = :zz, ucet_vnuzuc = :v, "
                              "ucet_kurz_zisky = :z, ucet_kurz_straty = :s, utvar_kurz = :u, okruh_kurz = :k "
                              "WHERE rok = 2026"),
               {{QStringLiteral("o"), nOdb},
                {QStringLiteral("d"), nDod},
                {QStringLiteral("pr"), nPripred},
                {QStringLiteral("po"), nPospred},
                {QStringLiteral("zp"), ucet("378001", true, false)},
                {QStringLiteral("zz"), ucet("379001", true, false)},
                {QStringLiteral("v"), nVnuzuc},
                {QStringLiteral("z"), nZisky},
                {QStringLiteral("s"), nStraty},
                {QStringLiteral("u"), nUtvarKurz},
                {QStringLiteral("k"), nOkruhKurz}});
}

int TMimoClient::Faktura(const TFaktura& f) {
  // The kind chosen here must match the table chosen below. The code is the symbol with F in
  // front, so VS1 gives FVS1.
  const int nFaktura = Zaznam(f.bPohladavka ? 30 : 31, QStringLiteral("F%1").arg(QString::fromLatin1(f.sParznak)), f.nRok);
  // The invoice starts wholly unpaid: :s fills the total, the invoiced and the unpaid amount, :cm
  // their foreign currency counterparts, and the deposits are zero. The dates stay in June 2026
  // whatever nRok is. A currency of zero or less falls back to nEUR, an account of zero or less is
  // stored as NULL.
  s.owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, d_evidencie, "
                              "d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, suma_cm, "
                              "neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, mena, datum_kurzu, ucet_faktury) "
                              "VALUES (:f, :p, :vs, DATE '2026-06-01', DATE '2026-06-01', DATE '2026-06-01', "
                              "DATE '2026-06-15', 'R', :s, :cm, 0, 0, :s, :cm, :s, :cm, :k, 1, :t, :m, DATE '2026-06-01', "
                              ":u)")
                   .arg(f.bPohladavka ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka")),
               {{QStringLiteral("f"), nFaktura},
                {QStringLiteral("p"), nPartner},
                {QStringLiteral("vs"), QString::fromLatin1(f.sParznak)},
                {QStringLiteral("s"), QString::fromLatin1(f.sSuma)},
                {QStringLiteral("cm"), QString::fromLatin1(f.sSumaCM)},
                {QStringLiteral("k"), QString::fromLatin1(f.sKurz)},
                {QStringLiteral("t"), QString::fromLatin1(f.sTyp)},
                {QStringLiteral("m"), f.nMena > 0 ? f.nMena : nEUR},
                {QStringLiteral("u"), f.nUcet > 0 ? QVariant(f.nUcet) : QVariant()}});
  return nFaktura;
}

void TMimoClient::Kurz(int nMena, const QDate& dDatum, const char* sKurz) {
  // The rate needs a register number of its own; inserting both in one statement hands the new
  // number over and leaves no register row behind if the rate is refused.
  s.owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, datum_vzniku, datum_zmeny) VALUES "
                              "(16, localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                              "INSERT INTO ksz.kurzovy_listok (cislo_subjektu, mena, datum_kurzu, kurz) "
                              "SELECT cislo_subjektu, :m, :d, :k FROM r"),
               {{QStringLiteral("m"), nMena}, {QStringLiteral("d"), dDatum}, {QStringLiteral("k"), QString::fromLatin1(sKurz)}});
}

// The caller need not say whether the invoice is a receivable or a liability, as both tables are
// searched by its number. An untouched invoice of 100 and 110 in foreign currency reads
// 100.00|110.00.
QString TMimoClient::Neuhradene(int nFaktura) {
  return Text(QStringLiteral("SELECT concat_ws('|', neuhr_suma::numeric(19, 2), neuhr_suma_cm::numeric(19, 2)) FROM "
                             "(SELECT neuhr_suma, neuhr_suma_cm FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d "
                             "UNION ALL SELECT neuhr_suma, neuhr_suma_cm FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d) f"),
              nFaktura);
}

QStringList TMimoClient::Uhrady(int nDoklad) {
  // concat_ws skips NULLs together with their separator, so a payment with a NULL in one column
  // gives a shorter text, not an empty field.
  const TSYS_Result r = s.owner.Exec(
      QStringLiteral("SELECT concat_ws('|', suma::numeric(19, 2), suma_cm::numeric(19, 2), kurz_roz::numeric(19, 2), "
                     "to_char(datum_uhrady, 'YYYY-MM-DD')) FROM ksz.uhrady WHERE prv_doklad = :d ORDER BY prv_riadok"),
      {{QStringLiteral("d"), nDoklad}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

QStringList TMimoClient::Dennik(int nDoklad) {
  // Builds the SQL for one side of an entry from its column prefix, md or dal:
  // account/unit/activity/partner/symbol.
  const auto strana = [](const char* s) {
    const auto refer = [](const QString& sPole) {
      // The coalesce keeps the position of a missing value, which concat_ws would otherwise drop:
      // an account with just a partner P and symbol VS1 reads 311001///P/VS1.
      return QStringLiteral("coalesce((SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1), '')").arg(sPole);
    };
    const QString sStrana = QLatin1String(s);
    return QStringLiteral("concat_ws('/', %1, %2, %3, %4, coalesce(d.%5_parznak, ''))")
        .arg(refer(QStringLiteral("d.%1_ucet").arg(sStrana)), refer(QStringLiteral("d.%1_utvar").arg(sStrana)),
             refer(QStringLiteral("d.%1_okruh").arg(sStrana)), refer(QStringLiteral("d.%1_partner").arg(sStrana)),
             sStrana);
  };
  const TSYS_Result r = s.owner.Exec(
      QStringLiteral("SELECT concat_ws('|', d.prv_riadok, %1, %2, d.suma::numeric(19, 2)) "
                     "FROM ksz.dennik d WHERE d.prv_doklad = :d ORDER BY 1")
          .arg(strana("md"), strana("dal")),
      {{QStringLiteral("d"), nDoklad}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

// Posts one document through the overview named sPrehlad, which the registry must be able to
// create, as the result is used at once. The outcome is returned as audit rows, one "type|message"
// per line; the result of FUctuj itself is not passed on.
QString TMimoClient::Zauctuj(const QString& sPrehlad, int nTrieda, int nZlozka, int nDoklad) {
  auto p = TSYS_PrehladRegistry::Instance().Create(sPrehlad);
  p->nTriedaG = nTrieda;
  p->nZlozkaG = nZlozka;
  p->aSubjekty = {nDoklad};
  p->nPocetSub = 1;
  // The audit is started after the overview is set up and stopped before its rows are read, so it
  // encloses just the posting.
  SYS_AuditLog->StartAudit();
  p->FUctuj(true);
  SYS_AuditLog->StopAudit();
  QStringList a;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    a << r.sTyp + QLatin1Char('|') + r.sSprava;
  return a.join(QLatin1Char('\n'));
}

QString TMimoClient::Hlavicka(const char* sTabulka, const char* sStlpec, int nDoklad) {
  // Table and column names cannot be bound as parameters, so they are put into the statement
  // itself; the cast to text lets one reader serve columns of different types.
  return Text(QStringLiteral("SELECT %1::text FROM ksz.%2 WHERE cislo_subjektu = :d")
                  .arg(QLatin1String(sStlpec), QLatin1String(sTabulka)),
              nDoklad);
}

// Prepares the header without saving it; the first successful Riadok does that. On false the name
// and date have not been set.
bool TMimoClient::Novy(TUCT_VyrovnanieZaznam& z, int nZlozka, const QDate& dDatum) {
  z.Vytvor();
  if (!z.FReset(nZlozka))
    return false;
  z.Pole("NAZOV").SetAsString(QStringLiteral("Odpis"));
  z.Pole("DATUM").SetAsDate(dDatum);
  return true;
}

// Adds one line and saves the record with it. An nFaktura of zero gives a line without a paired
// invoice; a refusal before the last step returns false with no save attempted.
bool TMimoClient::Riadok(TUCT_VyrovnanieZaznam& z, int nFaktura, const std::function<void(TSYS_DataSet&)>& fRiadok) {
  if (!z.FResetPolozka())
    return false;
  if (nFaktura > 0 && !z.VyberParovy(nFaktura))
    return false;
  // Runs after the pairing, so the values a test sets here override those the paired invoice
  // brought, and before the save, so they are stored.
  if (fRiadok)
    fRiadok(z.Polozka);
  return z.FUpdate(true);
}
