/*
 * Fills a test client with one year's journal and the ledger that belongs to it, then offers text
 * snapshots for tests to compare. The constructor first writes the year rows, parameters,
 * accounts, partners and invoices, then turns aDennik into journal inserts while adding the same
 * amounts up in a map, which becomes the ledger rows. The ledger is thus computed here and not by
 * the program under test. The readers query through the owner's connection and change no data,
 * while Spravy also empties the message list.
 */
#include "ClosingFixture.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QMap>

namespace {

// One journal line with its debit (MD) and credit (Dal) side. The amount is text because it is
// pasted into SQL as a literal, so 250.1234 reaches the database without passing through a binary
// floating-point number.
struct TRiadokDennika {
  int nMesiac; // 0: opening balance
  const char* sMD;
  const char* sMDPartner;
  const char* sMDDoklad;
  const char* sDal;
  const char* sDalPartner;
  const char* sDalDoklad;
  const char* sSuma;
};

// The journal of 2026; an empty code is no record.
const TRiadokDennika aDennik[] = {
    {0, "211001", "", "", "", "", "", "1000"},
    {0, "", "", "", "411001", "", "", "1000"},
    {2, "221001", "", "", "411001", "", "", "5000"},
    {3, "311001", "P1", "F1", "602001", "", "", "1200"},
    {3, "311001", "P1", "F2", "602001", "", "", "300"},
    {4, "221001", "", "", "311001", "P1", "F2", "300"},
    {5, "311001", "P2", "F3", "602001", "", "", "500"},
    {6, "221001", "", "", "311001", "P2", "F3", "500"},
    {7, "501001", "", "", "321001", "P3", "", "400"},
    {8, "321001", "P3", "", "221001", "", "", "400"},
    {9, "518001", "", "", "321001", "P4", "", "250.1234"},
    {10, "751001", "", "", "759001", "", "", "77"},
    {11, "211001", "", "", "602001", "", "", "10"},
    {12, "518001", "", "", "211001", "", "", "20"},
};

// An account with the flags that say whether it is kept per partner and per document. They have to
// agree with aDennik: 311001 carries both there, 321001 a partner alone, the others neither.
struct TUcet {
  const char* sRefer;
  const char* sNazov;
  bool bPartner, bDoklad;
};
const TUcet aUcty[] = {
    {"211001", "Pokladnica", false, false},       {"221001", "Bankový účet", false, false},
    {"311001", "Odberatelia", true, true},        {"321001", "Dodávatelia", true, false},
    {"411001", "Základné imanie", false, false},  {"501001", "Spotreba materiálu", false, false},
    {"518001", "Ostatné služby", false, false},   {"602001", "Tržby z predaja služieb", false, false},
    {"751001", "Podsúvahový účet", false, false}, {"759001", "Podsúvahový protiúčet", false, false},
};

// The balances of one ledger row as SQL expressions, not numbers: the opening amounts, then twelve
// months with January at index 0. Starting from "0" keeps an expression valid for a month without
// movement.
struct TZostatok {
  QString sMDPoc = QStringLiteral("0"), sDalPoc = QStringLiteral("0");
  QStringList aMD = QStringList(12, QStringLiteral("0")), aDal = QStringList(12, QStringLiteral("0"));
};

// Extends an expression by one term and leaves the adding to the database: 311001 of P1 and F2 has
// "0 + 300" as its March debit.
QString Sucet(const QString& a, const QString& b) { return a + QStringLiteral(" + ") + b; }

} // namespace

// Must be kept in step with aDennik by hand. For 518001 the year's debit is 250.1234 + 20 =
// 270.1234 and its December debit is 20; for 211001 the total 1010 is the opening 1000 plus 10
// from November.
const QString TClosingFixture::sKniha2026 = QStringLiteral(
    "211001:-:-:1000:0:0:20:1010:20:- 221001:-:-:0:0:0:0:5800:400:- 311001:P1:F1:0:0:0:0:1200:0:- "
    "311001:P1:F2:0:0:0:0:300:300:- 311001:P2:F3:0:0:0:0:500:500:- 321001:P3:-:0:0:0:0:400:400:- "
    "321001:P4:-:0:0:0:0:0:250.1234:- 411001:-:-:0:1000:0:0:0:6000:- 501001:-:-:0:0:0:0:400:0:- "
    "518001:-:-:0:0:20:0:270.1234:0:- 602001:-:-:0:0:0:0:0:2010:- 751001:-:-:0:0:0:0:77:0:- "
    "759001:-:-:0:0:0:0:0:77:-");

TClosingFixture::TClosingFixture() {
  QStringList aSql{QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) "
                                  "VALUES (2026, 'N', 'A', '1', 'A', '3', 'A'), (2027, 'N', 'A', '1', 'N', '2', 'N')"),
                   QStringLiteral("INSERT INTO ksz.lokal_param (rok, danove_obdobie) VALUES (2026, '013'), (2027, '001')"),
                   QStringLiteral("UPDATE ksz.global_param SET param_value = '01.12.2026 08:00:00' "
                                  "WHERE param_name = 'datum_zalohy'"),
                   QStringLiteral("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'")};
  // The number from Ucet fills both places of %1, so the name and the two flags go to the same
  // account.
  for (const TUcet& u : aUcty)
    aSql << QStringLiteral("UPDATE ksz.subjekty SET nazov = '%2' WHERE cislo_subjektu = %1;"
                           "UPDATE ksz.uctovny_rozvrh SET p_partner = '%3', p_doklad = '%4' WHERE cislo_subjektu = %1")
                .arg(s.Ucet(QString::fromLatin1(u.sRefer), 2000))
                .arg(QString::fromUtf8(u.sNazov), u.bPartner ? "A" : "N", u.bDoklad ? "A" : "N");
  for (const char* sPartner : {"P1", "P2", "P3", "P4"})
    aSql << QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (7, '%1', 'Partner %1')")
                .arg(QString::fromLatin1(sPartner));
  for (const char* sDoklad : {"F1", "F2", "F3"})
    aSql << QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (5, 2026, '%1', 'Faktúra %1')")
                .arg(QString::fromLatin1(sDoklad));
  s.AsOwner(aSql.join(QStringLiteral(";\n")));
  // Without this the second batch would insert the partners and invoices again.
  aSql.clear();

  // Gives a subselect that finds a record by its code when the statement runs, or 0 for an empty
  // code. The code must be unique within its zlozka: two matches make the statement fail, and no
  // match gives NULL.
  const auto id = [](const char* sRefer, int nZlozka) {
    return *sRefer ? QStringLiteral("(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = %1 AND refer = '%2')")
                         .arg(nZlozka)
                         .arg(QString::fromLatin1(sRefer))
                   : QStringLiteral("0");
  };
  // The journal lines, taken over, and the ledger rows the take-over made of them.
  QMap<QString, TZostatok> aKniha; // account, partner, document
  // Adds one side of a journal line to the ledger row of its account, partner and document,
  // creating the row on first use. Opening lines have one side only, so an empty account is
  // skipped. The missing partner or document is NULL here, whereas the journal insert writes 0.
  const auto pridaj = [&](int nMesiac, const char* sUcet, const char* sPartner, const char* sDoklad, bool bMD,
                          const QString& sSuma) {
    if (!*sUcet)
      return;
    TZostatok& z =
        aKniha[QStringLiteral("%1|%2|%3").arg(id(sUcet, 17), *sPartner ? id(sPartner, 7) : QStringLiteral("NULL"),
                                              *sDoklad ? id(sDoklad, 5) : QStringLiteral("NULL"))];
    // Month 0 goes to the opening balance, months 1 to 12 to index 0 to 11: the November 10 on
    // 211001 lands in aMD[10].
    QString& sCiel = nMesiac == 0 ? (bMD ? z.sMDPoc : z.sDalPoc) : (bMD ? z.aMD : z.aDal)[nMesiac - 1];
    sCiel = Sucet(sCiel, sSuma);
  };
  int nRiadok = 0;
  for (const TRiadokDennika& r : aDennik) {
    const QString sSuma = QString::fromLatin1(r.sSuma);
    // The subject row is inserted first and its new number shared with the journal row through the
    // WITH. Steps of 31 days keep the date inside the line's month: month 12 gives 1 January + 341
    // days, 8 December. The max keeps opening lines on 1 January. Documents are not written to the
    // journal, they only split the ledger rows.
    aSql << QStringLiteral("WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (23, 2026, 'D%1') "
                           "RETURNING cislo_subjektu) INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, "
                           "md_ucet, md_partner, dal_ucet, dal_partner, suma, datum, prevzaty, mesiac) "
                           "SELECT cislo_subjektu, 0, %1, %2, %3, %4, %5, %6, DATE '2026-01-01' + %7, 'A', %8 FROM z")
                .arg(++nRiadok)
                .arg(id(r.sMD, 17), id(r.sMDPartner, 7), id(r.sDal, 17), id(r.sDalPartner, 7), sSuma)
                .arg(std::max(r.nMesiac - 1, 0) * 31)
                .arg(r.nMesiac);
    pridaj(r.nMesiac, r.sMD, r.sMDPartner, r.sMDDoklad, true, sSuma);
    pridaj(r.nMesiac, r.sDal, r.sDalPartner, r.sDalDoklad, false, sSuma);
  }
  for (auto it = aKniha.cbegin(); it != aKniha.cend(); ++it) {
    // The key is the three SQL expressions joined by a bar, which none of them contains, so
    // splitting gives back the account, partner and document.
    const QStringList k = it.key().split(QLatin1Char('|'));
    const TZostatok& z = it.value();
    // The yearly totals md and dal include the opening balance as well as the twelve months.
    QStringList aStlpce{QStringLiteral("ucet, partner, doklad, md_poc, dal_poc, md, dal")},
        aHodnoty{k[0], k[1], k[2], z.sMDPoc, z.sDalPoc, z.sMDPoc + QStringLiteral(" + ") + z.aMD.join(QStringLiteral(" + ")),
                 z.sDalPoc + QStringLiteral(" + ") + z.aDal.join(QStringLiteral(" + "))};
    for (int n = 1; n <= 12; ++n) {
      aStlpce << QStringLiteral("md%1, dal%1").arg(n);
      aHodnoty << z.aMD[n - 1] << z.aDal[n - 1];
    }
    // The sequence supplies a distinct number for each ledger row's code, padded with zeros to
    // eight characters.
    aSql << QStringLiteral("WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (24, 2026, "
                           "lpad(nextval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu'))::text, 8, '0')) "
                           "RETURNING cislo_subjektu) INSERT INTO ksz.msuc (cislo_subjektu, %1) SELECT cislo_subjektu, %2 FROM z")
                .arg(aStlpce.join(QStringLiteral(", ")), aHodnoty.join(QStringLiteral(", ")));
  }
  // What 2027 had taken over before the closing.
  aSql << QStringLiteral("WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (24, 2027, '00000001') "
                         "RETURNING cislo_subjektu) INSERT INTO ksz.msuc (cislo_subjektu, ucet, md1, md) "
                         "SELECT cislo_subjektu, %1, 5, 5 FROM z")
              .arg(id("211001", 17));
  // The ledger row above matches the debit side of this line: 5 in month 1 and 5 in the year's
  // total.
  aSql << QStringLiteral("WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (23, 2027, 'D2027') "
                         "RETURNING cislo_subjektu) INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, "
                         "md_ucet, dal_ucet, suma, datum, prevzaty, mesiac) "
                         "SELECT cislo_subjektu, 0, 1, %1, %2, 5, DATE '2027-01-05', 'A', 1 FROM z")
              .arg(id("211001", 17), id("221001", 17));
  s.AsOwner(aSql.join(QStringLiteral(";\n")));
  Vynuluj();
}

// Missing values become '-', because concat_ws leaves NULL out and the later fields would move up.
// trim_scale drops trailing zeros, so amounts compare as 1000 whatever scale the column has. A
// year without rows gives an empty string, and the fixed order makes the result comparable as one
// text.
QString TClosingFixture::Kniha(int nRok) {
  return s.owner
      .Value(QStringLiteral(
                 "SELECT coalesce(string_agg(concat_ws(':', u.refer, coalesce(p.refer, '-'), coalesce(d.refer, '-'), "
                 "coalesce(trim_scale(m.md_poc)::text, '-'), coalesce(trim_scale(m.dal_poc)::text, '-'), "
                 "coalesce(trim_scale(m.md12)::text, '-'), coalesce(trim_scale(m.dal12)::text, '-'), "
                 "coalesce(trim_scale(m.md)::text, '-'), coalesce(trim_scale(m.dal)::text, '-'), "
                 "coalesce(m.vymazat::text, '-')), ' ' ORDER BY u.refer, p.refer NULLS FIRST, d.refer NULLS FIRST), '') "
                 "FROM ksz.msuc m JOIN ksz.subjekty z ON z.cislo_subjektu = m.cislo_subjektu "
                 "LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = m.ucet "
                 "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = nullif(m.partner, 0) "
                 "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = nullif(m.doklad, 0) WHERE z.rok = :rok"),
             {{QStringLiteral("rok"), nRok}})
      .toString();
}

QString TClosingFixture::Stav(int nRok) {
  return s.owner
      .Value(QStringLiteral("SELECT concat_ws('|', uzavrety, faktury, krok) FROM ksz.uzavierky WHERE rok = :rok"),
             {{QStringLiteral("rok"), nRok}})
      .toString();
}

QString TClosingFixture::Parameter(const QString& sNazov) {
  const QVariant v = s.owner.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = :n"),
                                   {{QStringLiteral("n"), sNazov}});
  // The marker tells a parameter that gave no value from one stored as an empty text.
  return v.isValid() ? v.toString() : QStringLiteral("<none>");
}

QStringList TClosingFixture::DocasneUcty() {
  const TSYS_Result r = s.owner.Exec(QStringLiteral(
      "SELECT s.refer FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
      "WHERE r.vymazat = 1 ORDER BY s.refer"));
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

// Copies the texts before Vynuluj clears the list they come from, so a second call returns only
// what was reported in between.
QStringList TClosingFixture::Spravy() {
  QStringList a;
  for (const auto& m : s.prompter.aMessages)
    a << m.sText;
  Vynuluj();
  return a;
}

// Also ends the constructor, so a test starts with no messages or error state from the setup.
void TClosingFixture::Vynuluj() {
  s.prompter.aMessages.clear();
  SYS_Error->Reset();
  SYS_Error->ResetRun();
}
