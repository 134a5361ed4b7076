#include "support/ScriptedPrompter.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "support/TestDatabase.h"
#include "support/TestServer.h"
#include "system/core/config/IniFile.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/shell/SYS_InfoForm.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "reports/statements/REP_RiadkyVykazu.h"
#include "vat/UCT_NapocetKVDPH.h"
#include "vat/UCT_NapocetPodkladovDPH.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QTreeWidget>
#include <QUuid>
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

const QString sSampleFirm = QStringLiteral("Vzorová firma s.r.o.");

QString SampleFirmFile() { return SourceDir() + QStringLiteral("/scripts/sample-firm.ini"); }

bool Digits(const QString& s, int nLength) {
  return s.size() == nLength && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A Slovak IČO: eight digits, the last the check digit of the first seven weighted
// 8 down to 2: 11 less the sum modulo 11, where a remainder of 0 gives 1 and 1 gives 0.
bool IcoValid(const QString& s) {
  if (!Digits(s, 8))
    return false;
  int nSum = 0;
  for (int i = 0; i < 7; ++i)
    nSum += s[i].digitValue() * (8 - i);
  const int r = nSum % 11;
  return s[7].digitValue() == (r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

// A Slovak DIČ of a VAT payer: ten digits, no leading zero, divisible by 11.
bool DicValid(const QString& s) { return Digits(s, 10) && s[0] != u'0' && s.toLongLong() % 11 == 0; }

// The firm's data as the dashboard shows them.
QStringList Dashboard(const TSYS_InfoForm& info) {
  QStringList a;
  for (const QLabel* l : {info.lblKlient, info.lblAdresa, info.lblAdresa2, info.lblICO, info.lblDIC, info.lblICDPH})
    a.append(l->text());
  return a;
}

// kolmarx-setup of the build, as scripts/run.sh runs it, on the test server with
// the program folder of the test.
class TSetup {
public:
  TSetup() : sDatabase(QStringLiteral("vzorova_") + QUuid::createUuid().toString(QUuid::Id128).left(12)) {
    SYS_ConnectionForm = &module;
    SYS_Global->SetServer(server.Info().Server());
    SYS_Global->sUserLogin = server.sLogin;
    SYS_Global->sUserPassword = server.sPassword;
    // The program folder holds the script library, as build/bin does.
    const QString sLibrary = TSYS_SqlLibrary::FileName();
    QFile::link(TTestClientDatabase::LibraryFolder() + sLibrary, home.File(sLibrary));
    QFile f(home.File(QStringLiteral("heslo")));
    if (f.open(QIODevice::WriteOnly))
      f.write(server.sPassword.toUtf8() + '\n');
    admin.Connect(server.Info());
  }
  ~TSetup() {
    module.SQLConnect.Disconnect();
    SYS_Global->sKlient.clear();
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_ConnectionForm = pOld;
    DropTestDatabase(admin, sDatabase);
  }
  // Runs kolmarx-setup with --firm (and aExtra); its output when it fails.
  QString Run(const QStringList& aExtra = {}) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ProgramDir() + QStringLiteral("kolmarx-setup"),
            QStringList{QStringLiteral("--login"), server.sLogin, QStringLiteral("--password-file"),
                        home.File(QStringLiteral("heslo")), QStringLiteral("--client"), sSampleFirm,
                        QStringLiteral("--database"), sDatabase, QStringLiteral("--firm"), SampleFirmFile()} +
                aExtra);
    p.waitForFinished(-1);
    const QString sOutput = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : QStringLiteral("failed: ") + sOutput;
  }

  TTempHome home;
  TScriptedPrompter prompter;
  TTestServer server = TTestServer::Get();
  TSYS_ConnectionForm module;
  TSYS_Connection admin{QStringLiteral("admin")};
  QString sDatabase;

private:
  TSYS_ConnectionForm* pOld = SYS_ConnectionForm;
};

} // namespace

// The sample firm's numbers are such as a Slovak firm has; the checks themselves
// tell a wrong number from a right one.
TEST(SampleFirm, NumbersAreValidSlovakNumbers) {
  struct {
    const char* s;
    bool bIco, bDic;
  } checks[] = {{"51472830", true, false},    {"51472831", false, false},   {"5147283", false, false},
                {"35697270", true, false},    {"2120718347", false, true},  {"2120718348", false, false},
                {"0120718347", false, false}, {"212071834", false, false}};
  for (const auto& c : checks) {
    EXPECT_EQ(IcoValid(QLatin1String(c.s)), c.bIco) << c.s;
    EXPECT_EQ(DicValid(QLatin1String(c.s)), c.bDic) << c.s;
  }

  const TIniFile ini(SampleFirmFile());
  const auto Value = [&ini](const char* sKey) {
    return ini.ReadString(QStringLiteral("Firma"), QLatin1String(sKey), QString());
  };
  EXPECT_TRUE(IcoValid(Value("ICO"))) << Value("ICO").toStdString();
  EXPECT_TRUE(DicValid(Value("DIC"))) << Value("DIC").toStdString();
  EXPECT_EQ(Value("ICDPH"), QStringLiteral("SK") + Value("DIC"));
  EXPECT_TRUE(Digits(Value("PSC"), 5)) << Value("PSC").toStdString();
  for (const char* sKey : {"Ulica", "Cislo", "Obec"})
    EXPECT_FALSE(Value(sKey).trimmed().isEmpty()) << sKey;
}

// The run command's sample firm: the dashboard shows its address and numbers; a
// second run keeps what the user has typed since.
TEST(SampleFirm, RunCommandsFirmShowsItsAddressAndNumbersOnTheDashboard) {
  TSetup t;
  ASSERT_EQ(t.Run(), QString());
  {
    TSYS_MainForm form;
    form.cmbKlient->setCurrentIndex(form.cmbKlient->findText(sSampleFirm));
    emit form.cmbKlient->activated(form.cmbKlient->currentIndex());
    ASSERT_EQ(SYS_Global->sKlient, sSampleFirm) << t.prompter.aMessages.value(0).sText.toStdString();
    ASSERT_NE(form.SYS_InfoForm, nullptr);
    EXPECT_EQ(Dashboard(*form.SYS_InfoForm),
              QStringList({sSampleFirm, QStringLiteral("Obchodná 18"), QStringLiteral("811 06  Bratislava"),
                           QStringLiteral("IČO: 51472830"), QStringLiteral("DIČ: 2120718347"),
                           QStringLiteral("IČ DPH: SK2120718347")}));
  }
  t.module.SQLConnect.Disconnect();
  SYS_Global->sKlient.clear();

  TSYS_Connection owner(QStringLiteral("owner"));
  owner.Connect(t.server.Info(t.sDatabase));
  owner.Exec(QStringLiteral("SET ROLE ksz"));
  owner.Exec(QStringLiteral("UPDATE ksz.firma SET ico = '35697270', obec = 'Košice'"));
  ASSERT_EQ(t.Run(), QString());
  const TSYS_Result r = owner.Exec(QStringLiteral("SELECT ico, obec, ulica FROM ksz.firma"));
  ASSERT_EQ(r.RowCount(), 1);
  EXPECT_EQ(r.AsString(0, 0), QStringLiteral("35697270"));
  EXPECT_EQ(r.AsString(0, 1), QStringLiteral("Košice"));
  EXPECT_EQ(r.AsString(0, 2), QStringLiteral("Obchodná"));
  owner.Disconnect();
}

namespace {

// The sample firm's database as its owner reads it.
class TSampleDatabase {
public:
  explicit TSampleDatabase(TSetup& t) {
    owner.Connect(t.server.Info(t.sDatabase));
    owner.Exec(QStringLiteral("SET ROLE ksz"));
  }
  ~TSampleDatabase() { owner.Disconnect(); }
  QString Text(const QString& sSql) { return owner.Value(sSql).toString(); }
  // One line per row, the columns joined by "|".
  QStringList Rows(const QString& sSql) {
    const TSYS_Result r = owner.Exec(sSql);
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i) {
      QStringList aStlpce;
      for (int j = 0; j < r.ColumnCount(); ++j)
        aStlpce.append(r.AsString(i, j).trimmed());
      a.append(aStlpce.join(QLatin1Char('|')));
    }
    return a;
  }
  // What a second run must leave as it is: the records per folder, the journal,
  // the ledger, the VAT records and the advances.
  QStringList Stav() {
    return Rows(QStringLiteral(
               "SELECT 'subjekty', zlozka, count(*)::text FROM ksz.subjekty GROUP BY zlozka UNION ALL "
               "SELECT 'dennik', count(*), coalesce(sum(suma), 0)::text FROM ksz.dennik UNION ALL "
               "SELECT 'msuc', count(*), coalesce(sum(md), 0) || '/' || coalesce(sum(dal), 0) FROM ksz.msuc UNION ALL "
               "SELECT 'suma_dph', count(*), coalesce(sum(dph), 0)::text FROM ksz.suma_dph UNION ALL "
               "SELECT 'zalohy', count(*), coalesce(sum(suma), 0)::text FROM ksz.zalohy ORDER BY 1, 2")) ;
  }

  TSYS_Connection owner{QStringLiteral("sample")};
};

} // namespace

// The run command's sample firm holds a few records of each module, written through
// their forms: valid partners, posted documents whose journal balances and is taken
// over into the ledger, VAT records of the VAT documents, an advance; dated in the
// firm's working year. A second run adds nothing.
TEST(SampleFirm, SampleRecordsOfEachModuleBalanceAndASecondRunAddsNone) {
  TSetup t;
  ASSERT_EQ(t.Run({QStringLiteral("--sample")}).toStdString(), "");
  TSampleDatabase db(t);

  // Records by folder: the code lists, partners, accounts, documents.
  const struct {
    int nZlozka;
    const char* sCo;
    int nPocet;
  } aZlozky[] = {{3, "útvary", 1},           {4, "okruhy činnosti", 1},    {5, "daňové úrady", 9},
                 {6, "konštantné symboly", 20}, {7, "skupiny partnerov", 2},  {8, "spôsoby úhrady", 2},
                 {10, "peňažné ústavy", 24},    {11, "partneri", 3},          {14, "bankové účty", 1},
                 {16, "kurzový lístok", 1},    {18, "kontácie", 3},          {19, "stroje", 1},
                 {21, "pokladne", 1},          {29, "zálohy", 1},            {40, "vstupné daňové doklady", 1},
                 {41, "výstupné daňové doklady", 1}, {230, "interné doklady", 6}, {360, "evidencia DIČ", 1},
                 {400, "daňové doklady k poskytnutým zálohám", 1}, {46, "konfigurácia výsledovky", 3},
                 {47, "konfigurácia súvahy", 7},  {61, "konfigurácia závierky v PÚ", 10},
                 {62, "konfigurácia závierky MÚJ", 10}, {30, "faktúry odberateľom", 2}, {34, "zálohové faktúry odberateľom", 1},
                 {36, "iné pohľadávky", 1},
                 {31, "faktúry od dodávateľov", 1}, {35, "zálohové faktúry dodávateľov", 1},
                 {37, "iné záväzky", 1}, {49, "platobné príkazy", 1}};
  for (const auto& z : aZlozky)
    EXPECT_EQ(db.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = %1").arg(z.nZlozka)).toInt(),
              z.nPocet)
        << z.sCo;
  // The analytic accounts: the 25 delivered with the client and the sample's own
  // equity account; the documents post on the delivered ones under their names.
  EXPECT_EQ(db.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 17 AND refer NOT LIKE '%.'")).toInt(),
            26);
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT DISTINCT s.refer, s.nazov FROM ksz.dennik d JOIN ksz.subjekty s ON s.cislo_subjektu IN "
                "(d.md_ucet, d.dal_ucet) ORDER BY 1")),
            QStringList({QStringLiteral("211001|Pokladnica"), QStringLiteral("221001|Bankový účet"),
                         QStringLiteral("311001|Odberatelia"), QStringLiteral("321001|Dodávatelia"),
                         QStringLiteral("343100|DPH na vstupe"), QStringLiteral("343200|DPH na výstupe"),
                         QStringLiteral("411001|Základné imanie"), QStringLiteral("501001|Spotreba materiálu"),
                         QStringLiteral("518001|Ostatné služby"), QStringLiteral("602001|Tržby z predaja služieb")}));
  // The bank of its bank account and partner is the delivered one.
  EXPECT_EQ(db.Text(QStringLiteral("SELECT string_agg(DISTINCT s.refer || ' ' || b.swift, ',') FROM ksz.bankove_ucty u "
                                   "JOIN ksz.subjekty s ON s.cislo_subjektu = u.kod_banky JOIN ksz.penazne_ustavy b ON "
                                   "b.cislo_subjektu = u.kod_banky")),
            QStringLiteral("0200 SUBASKBX"));

  // Every partner has an address and numbers a Slovak VAT payer has.
  const QStringList aPartneri = db.Rows(QStringLiteral(
      "SELECT ico, dic, icdph, adresa, psc, obec FROM ksz.obchodni_partneri ORDER BY cislo_subjektu"));
  ASSERT_EQ(aPartneri.size(), 3);
  for (const QString& sRiadok : aPartneri) {
    const QStringList a = sRiadok.split(QLatin1Char('|'));
    EXPECT_TRUE(IcoValid(a[0])) << sRiadok.toStdString();
    EXPECT_TRUE(DicValid(a[1])) << sRiadok.toStdString();
    EXPECT_EQ(a[2], QStringLiteral("SK") + a[1]);
    EXPECT_TRUE(Digits(a[4], 5)) << sRiadok.toStdString();
    EXPECT_FALSE(a[3].isEmpty() || a[5].isEmpty()) << sRiadok.toStdString();
  }

  // Every document is posted: its journal lines sum to its lines (the VAT of a VAT
  // document), each line on both sides, dated in the working year and taken over.
  const QString sRok = db.Text(QStringLiteral("SELECT max(rok) FROM ksz.uzavierky"));
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT s.refer, h.stav, (SELECT sum(suma) FROM ksz.interne_doklady_polozka p WHERE p.cislo_subjektu = "
                "h.cislo_subjektu) = (SELECT sum(suma) FROM ksz.dennik d WHERE d.prv_doklad = h.cislo_subjektu) "
                "FROM ksz.interne_doklady_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
                "WHERE h.stav <> 'R' OR (SELECT sum(suma) FROM ksz.interne_doklady_polozka p WHERE p.cislo_subjektu = "
                "h.cislo_subjektu) IS DISTINCT FROM (SELECT sum(suma) FROM ksz.dennik d WHERE d.prv_doklad = "
                "h.cislo_subjektu)")),
            QStringList());
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT h.typ, h.stav, h.suma::text, v.strana, v.zaklad::text, v.dph::text, v.dph_mesiac, "
                "(SELECT sum(suma) FROM ksz.dennik d WHERE d.prv_doklad = h.cislo_subjektu)::text "
                "FROM ksz.danove_doklady_hlavicka h JOIN ksz.suma_dph v ON v.prv_doklad = h.cislo_subjektu ORDER BY h.typ")),
            QStringList({QStringLiteral("I|R|276.0000|VYS|1200.0000|276.0000|001|276.0000"),
                         QStringLiteral("U|R|92.0000|VST|400.0000|92.0000|001|92.0000")}));
  EXPECT_EQ(db.Text(QStringLiteral("SELECT count(*) FROM ksz.dennik WHERE md_ucet IS NULL OR dal_ucet IS NULL OR "
                                   "suma <= 0 OR prevzaty <> 'A' OR extract(year FROM datum)::text <> '%1'")
                        .arg(sRok))
                .toInt(),
            0);
  EXPECT_EQ(db.Text(QStringLiteral("SELECT count(*) FROM ksz.dennik")).toInt(), 8);
  // The issued invoices: their totals with the VAT of their lines at 23 %, and the
  // PAY by square text of the firm's bank account.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT h.fakt_suma::numeric(19,2), (SELECT sum(v.dph) FROM ksz.suma_dph v WHERE v.prv_doklad = "
                "h.cislo_subjektu)::numeric(19,2), h.neuhr_suma::numeric(19,2), "
                "(h.qr_kod <> '')::text FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
                "WHERE s.zlozka = 30 ORDER BY s.refer")),
            QStringList({QStringLiteral("1029,5|184|1029,5|true"), QStringLiteral("430,5|80,5|0|true")}));
  // The advance invoice: its total unpaid, no VAT record, its PAY by square text.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT h.typ, h.suma::numeric(19,2), h.neuhr_suma::numeric(19,2), (SELECT count(*) FROM ksz.suma_dph v "
                "WHERE v.prv_doklad = h.cislo_subjektu), (h.qr_kod <> '')::text FROM ksz.pohladavky_hlavicka h JOIN "
                "ksz.subjekty s USING (cislo_subjektu) WHERE s.zlozka = 34")),
            QStringList({QStringLiteral("Z|200|200|0|true")}));
  // The other receivable: its line on other operating revenue, unpaid, without VAT record or payment text.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT h.typ, h.suma::numeric(19,2), h.neuhr_suma::numeric(19,2), (SELECT string_agg(u.refer, ',') "
                "FROM ksz.pohladavky_polozka p JOIN ksz.subjekty u ON u.cislo_subjektu = p.ucet WHERE p.cislo_subjektu = "
                "h.cislo_subjektu), (SELECT count(*) FROM ksz.suma_dph v WHERE v.prv_doklad = h.cislo_subjektu), "
                "(h.qr_kod IS NULL)::text FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
                "WHERE s.zlozka = 36")),
            QStringList({QStringLiteral("I|180|180|648001|0|true")}));
  // The received invoice draws the advance paid to the supplier whole; the received
  // advance invoice and the other payable carry no VAT.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT h.typ, h.fakt_suma::numeric(19,2), h.zaloha_suma::numeric(19,2), h.suma::numeric(19,2), "
                "h.neuhr_suma::numeric(19,2), (SELECT count(*) FROM ksz.suma_dph v WHERE v.prv_doklad = h.cislo_subjektu), "
                "(SELECT (z.suma_cerp)::numeric(19,2) FROM ksz.zalohy z JOIN ksz.subjekty zs USING (cislo_subjektu) "
                "WHERE zs.refer = 'ZAL0001') FROM ksz.zavazky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
                "ORDER BY s.zlozka")),
            QStringList({QStringLiteral("F|492|-300|192|0|2|300"), QStringLiteral("Z|120|0|120|120|0|300"),
                         QStringLiteral("I|86,4|0|86,4|86,4|0|300")}));
  // The March bank statement pays the training invoice and the furniture invoice off
  // by their symbols and has the bank's fee on its own account; its sums are its lines'.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT h.stav, h.prijem::numeric(19,2), h.vydaj::numeric(19,2), (SELECT string_agg(p.operacia || ' ' || "
                "p.suma_r::numeric(19,2) || ' ' || coalesce(d.refer, u.refer), ', ' ORDER BY p.riadok) FROM "
                "ksz.bankove_vypisy_polozka p LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = p.parovy LEFT JOIN "
                "ksz.subjekty u ON u.cislo_subjektu = p.ucet WHERE p.cislo_subjektu = h.cislo_subjektu), (SELECT "
                "count(*) FROM ksz.uhrady WHERE prv_doklad = h.cislo_subjektu) FROM ksz.bankove_vypisy_hlavicka h")),
            QStringList({QStringLiteral("Z|430,5|196,9|I 430.50 OF000002, U 192.00 DF000001, - 4.90 568001|2")}));
  // The January cash documents of the firm's cash desk: a receipt with its VAT on top
  // of its base, an expenditure without VAT, one number series.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT s.refer, h.typ, h.stav, h.suma_dokl::numeric(19,2), (SELECT string_agg(p.operacia || ' ' || "
                "p.suma_r::numeric(19,2) || ' ' || u.refer || ' ' || coalesce((SELECT d.dph::numeric(19,2)::text FROM "
                "ksz.suma_dph d WHERE d.prv_doklad = p.cislo_subjektu AND d.prv_riadok = p.riadok), '-'), ', ') FROM "
                "ksz.pokladnicne_doklady_polozka p JOIN ksz.subjekty u ON u.cislo_subjektu = p.ucet WHERE "
                "p.cislo_subjektu = h.cislo_subjektu) FROM ksz.pokladnicne_doklady_hlavicka h JOIN ksz.subjekty s "
                "USING (cislo_subjektu) ORDER BY s.refer")),
            QStringList({QStringLiteral("PD0100001|P|Z|184,5|+ 150.00 602001 34.50"),
                         QStringLiteral("PD0100002|V|Z|12,4|- 12.40 501001 -")}));
  // The payment order from the firm's bank account: the landlord's row got its IBAN
  // from the account and the bank, the total is the rows' sum.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT h.iban, h.suma_celkom::numeric(19,2), p.riadok, p.nazov_prijemcu, p.iban_prijemcu, b.refer, "
                "p.suma_r::numeric(19,2) FROM ksz.prikazy_hlavicka h JOIN ksz.prikazy_polozka p USING (cislo_subjektu) "
                "JOIN ksz.subjekty b ON b.cislo_subjektu = p.kod_banky_prijemcu ORDER BY p.riadok")),
            QStringList({QStringLiteral("SK7502000000002912345609|612|1|Reality Centrum s.r.o.|"
                                        "SK4102000000001723456700|0200|492"),
                         QStringLiteral("SK7502000000002912345609|612|2|Kancelárske potreby Novák s.r.o.|"
                                        "SK9811000000002612345607|1100|120")}));
  // Receivables and payables pair by partner and pairing symbol: the invoices' VAT
  // lands on the items of their documents.
  const QString sSaldo = QStringLiteral(
      "SELECT '%1', a.refer, p.refer, d.%2_parznak, d.suma::text FROM ksz.dennik d "
      "JOIN ksz.subjekty a ON a.cislo_subjektu = d.%2_ucet LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = d.%2_partner "
      "WHERE a.refer IN ('311001', '321001')");
  EXPECT_EQ(db.Rows(sSaldo.arg(QStringLiteral("DAL"), QStringLiteral("dal")) + QStringLiteral(" UNION ALL ") +
                    sSaldo.arg(QStringLiteral("MD"), QStringLiteral("md")) + QStringLiteral(" ORDER BY 2, 1, 5")),
            QStringList({QStringLiteral("MD|311001|00003|") + sRok + QStringLiteral("002|1200.0000"),
                         QStringLiteral("MD|311001|00003|") + sRok + QStringLiteral("002|276.0000"),
                         QStringLiteral("DAL|321001|00001|") + sRok + QStringLiteral("001|400.0000"),
                         QStringLiteral("DAL|321001|00001|") + sRok + QStringLiteral("001|92.0000"),
                         QStringLiteral("MD|321001|00001|") + sRok + QStringLiteral("001|492.0000")}));
  // The ledger holds both sides of every journal line.
  EXPECT_EQ(db.Text(QStringLiteral("SELECT sum(md) || '/' || sum(dal) FROM ksz.msuc")),
            db.Text(QStringLiteral("SELECT sum(suma) || '/' || sum(suma) FROM ksz.dennik")));
  EXPECT_EQ(db.Text(QStringLiteral("SELECT sum(md)::text FROM ksz.msuc")), QStringLiteral("7805.6000"));
  EXPECT_EQ(db.Text(QStringLiteral("SELECT sum(suma)::text FROM ksz.dennik")), QStringLiteral("7805.6000"));
  // The advance of the opening state, in the main currency at rate 1.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT z.typ, z.suma::text, z.suma_cm::text, z.kurz::text, m.refer, extract(year FROM z.d_vystav) "
                                   "FROM ksz.zalohy z JOIN ksz.subjekty m ON m.cislo_subjektu = z.mena")),
            QStringList(QStringLiteral("U|300.0000|300.0000|1.0000|EUR|") + sRok));
  // Its tax document: the gross 300.00 split at 23 % into the input VAT record, the
  // advance linked to the document with that VAT and code.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT h.typ, h.stav, p.suma_r::text, v.strana, v.zaklad::text, v.dph::text, h.zaklad::text, h.dph::text, "
                "(z.dan_doklad = h.cislo_subjektu)::text, z.suma_dph::text, (z.sadzba = p.sadzba)::text "
                "FROM ksz.preddavky_hlavicka h JOIN ksz.preddavky_polozka p USING (cislo_subjektu) "
                "JOIN ksz.suma_dph v ON v.prv_doklad = h.cislo_subjektu JOIN ksz.zalohy z ON z.cislo_subjektu = h.zaloha"))
                .join(QLatin1Char(';')).toStdString(),
            "U|Z|300.0000|VST|243.9000|56.1000|243.9000|56.1000|true|56.1000|true");

  const QStringList aStav = db.Stav();
  ASSERT_EQ(t.Run({QStringLiteral("--sample")}), QString());
  EXPECT_EQ(db.Stav(), aStav);
}

namespace {

// The folder numbers the navigator's menu tree offers, and every node whose
// entries repeat a name (the node's text, then the name).
struct TStrom {
  QSet<int> aZlozky;
  QStringList aDvakrat;
};

TStrom Navigator(const TSYS_MainForm& form) {
  TStrom s;
  TSYS_NavigationTree* pTree = form.pNavigation->dxMainTree;
  std::function<void(const QTreeWidgetItem*)> fUzol = [&](const QTreeWidgetItem* pUzol) {
    QSet<QString> aMena;
    for (int i = 0; i < pUzol->childCount(); ++i) {
      const QTreeWidgetItem* pDieta = pUzol->child(i);
      if (TSYS_NavigationTree::Cislo(pDieta) > 0)
        s.aZlozky.insert(TSYS_NavigationTree::Cislo(pDieta));
      if (aMena.contains(pDieta->text(0)))
        s.aDvakrat.append(pUzol->text(0) + QStringLiteral(": ") + pDieta->text(0));
      aMena.insert(pDieta->text(0));
      fUzol(pDieta);
    }
  };
  fUzol(pTree->invisibleRootItem());
  return s;
}

} // namespace

// The sample firm's menu tree as the main window shows it, against the catalogue:
// every folder the catalogue's tree rows offer is there, so is every offered folder
// of a class whose overview the program has (the statements of its bank account and
// the documents of its cash desk among them), and no node lists two entries of one name.
TEST(SampleFirm, NavigatorReachesEveryOfferedFolderOnceByName) {
  TSetup t;
  ASSERT_EQ(t.Run({QStringLiteral("--sample")}), QString());
  QList<int> aStrom, aTriedy;
  QStringList aNazvy, aPenazne;
  {
    TSampleDatabase db(t);
    for (const QString& s : db.Rows(QStringLiteral(
             "SELECT DISTINCT s.zlozka FROM ksz.strom s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
             "WHERE s.typ <> 8 AND z.neponukat = 'N' ORDER BY 1")))
      aStrom.append(s.toInt());
    for (const QString& s : db.Rows(QStringLiteral(
             "SELECT z.cislo_zlozky, t.trieda_prehlad, z.nazov FROM ksz.zlozky z JOIN ksz.triedy t ON "
             "t.cislo_triedy = z.trieda WHERE z.neponukat = 'N' AND coalesce(t.trieda_prehlad, '') <> '' ORDER BY 1"))) {
      const QStringList a = s.split(QLatin1Char('|'));
      if (TSYS_PrehladRegistry::Instance().Contains(a[1])) {
        aTriedy.append(a[0].toInt());
        aNazvy.append(a[2]);
      }
    }
    // The folders that the bank account and the cash desk made.
    aPenazne = db.Rows(QStringLiteral("SELECT zlozka_bv FROM ksz.bankove_ucty UNION ALL SELECT zlozka_pk FROM ksz.pokladne"));
  }
  ASSERT_GT(aTriedy.size(), 30);

  TSYS_MainForm form;
  form.cmbKlient->setCurrentIndex(form.cmbKlient->findText(sSampleFirm));
  emit form.cmbKlient->activated(form.cmbKlient->currentIndex());
  ASSERT_EQ(SYS_Global->sKlient, sSampleFirm) << t.prompter.aMessages.value(0).sText.toStdString();
  const TStrom s = Navigator(form);
  for (int n : aStrom)
    EXPECT_TRUE(s.aZlozky.contains(n)) << "folder " << n << " of the catalogue's tree rows";
  for (qsizetype i = 0; i < aTriedy.size(); ++i)
    EXPECT_TRUE(s.aZlozky.contains(aTriedy[i])) << aNazvy[i].toStdString();
  ASSERT_EQ(aPenazne.size(), 2);
  for (const QString& sZlozka : aPenazne)
    EXPECT_TRUE(s.aZlozky.contains(sZlozka.toInt())) << sZlozka.toStdString();
  EXPECT_EQ(s.aDvakrat, QStringList());
}

// A new firm's year starts with the control statement's codes of a VAT payer:
// issued invoices and other receivables in A.1, received invoices and other
// payables in B.2, the statement's data shown on the documents. The sample firm's
// February, whose documents its records saved with those codes, gives one A.1 line
// for each issued invoice and the B.2 line of the received one; a month without a
// document saves no statement and says so, without the success text.
TEST(SampleFirm, NewFirmsControlStatementTakesItsInvoicesAndSaysWhenAMonthHasNone) {
  TSetup t;
  ASSERT_EQ(t.Run({QStringLiteral("--sample")}), QString());
  TSampleDatabase db(t);
  EXPECT_EQ(db.Text(QStringLiteral("SELECT konfig_kod_kv FROM ksz.lokal_param")), QStringLiteral("XX|XX|XX|XX|A1|A1|B2|B2|A"));

  TSYS_MainForm form;
  form.cmbKlient->setCurrentIndex(form.cmbKlient->findText(sSampleFirm));
  emit form.cmbKlient->activated(form.cmbKlient->currentIndex());
  ASSERT_EQ(SYS_Global->sKlient, sSampleFirm) << t.prompter.aMessages.value(0).sText.toStdString();
  const int nRok = SYS_Global->sRok.toInt();
  const QString sVykazy = QStringLiteral("SELECT count(*) FROM ksz.kv_dph_hlavicka");
  struct {
    int nMesiac;
    QStringList aRiadky; // the statement's lines: section and document
    const char* sSprava; // the message of a month without documents
  } mesiace[] = {{2,
                  {QStringLiteral("A1|OF000001"), QStringLiteral("A1|OF000002"), QStringLiteral("B2|DF000001")},
                  nullptr},
                 {11, {}, "Nápočet KV DPH nenašiel v období žiadny doklad, kontrolný výkaz nebol vytvorený !"}};
  for (const auto& m : mesiace) {
    TUCT_NapocetPodkladovDPH::TVstup v;
    v.nMesiac = m.nMesiac;
    v.dUhrady = QDate(nRok, 12, 31);
    ASSERT_TRUE(TUCT_NapocetPodkladovDPH::Spusti(v)) << m.nMesiac;
    const int nPodklady = db.Text(QStringLiteral("SELECT coalesce(max(cislo_subjektu), 0) FROM ksz.podklady_dph_hlavicka "
                                                 "WHERE mesiac_od = %1").arg(m.nMesiac)).toInt();
    const int nPred = db.Text(sVykazy).toInt();
    t.prompter.aMessages.clear();
    TUCT_NapocetKVDPH::TParametre p;
    p.nMesiac = m.nMesiac;
    p.nPodklady = nPodklady;
    p.nRok = nRok;
    int nVykaz = -1;
    ASSERT_TRUE(TUCT_NapocetKVDPH::Spusti(p, &nVykaz)) << m.nMesiac;
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT rtrim(l.typ_riadku), d.refer FROM ksz.kv_dph_polozka l JOIN ksz.subjekty d ON "
                                     "d.cislo_subjektu = l.prv_doklad WHERE l.cislo_subjektu = %1 "
                                     "ORDER BY 1, 2").arg(nVykaz)),
              m.aRiadky)
        << m.nMesiac;
    if (m.sSprava) {
      EXPECT_EQ(nVykaz, 0);
      EXPECT_EQ(db.Text(sVykazy).toInt(), nPred) << "no statement saved";
      ASSERT_EQ(t.prompter.aMessages.size(), 1);
      EXPECT_EQ(t.prompter.aMessages[0].sText, QString::fromUtf8(m.sSprava));
      EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Warning);
    }
  }
}

// The sample firm's balance sheet, as its dialog computes it from the posted
// documents, balances: its assets equal its equity and liabilities, which carry the
// period's result, the same as the profit and loss account's. So does the balance
// sheet of the financial statements of a business entity and of a micro entity.
TEST(SampleFirm, BalanceSheetsSidesAreEqual) {
  TSetup t;
  ASSERT_EQ(t.Run({QStringLiteral("--sample")}), QString());
  TSYS_MainForm form;
  form.cmbKlient->setCurrentIndex(form.cmbKlient->findText(sSampleFirm));
  emit form.cmbKlient->activated(form.cmbKlient->currentIndex());
  ASSERT_EQ(SYS_Global->sKlient, sSampleFirm) << t.prompter.aMessages.value(0).sText.toStdString();
  aCurrency aBezne, aPredVys;
  ASSERT_TRUE(GenerujVysledovku(12, 12, aBezne, aPredVys));
  ASSERT_NE(aBezne[3], Currency());
  for (int nZlozka : {nZlozkaSuvahy, nZlozkaZavierkyPU, nZlozkaZavierkyMUJ}) {
    SCOPED_TRACE(nZlozka);
    aCurrency aBrutto, aKorekcia, aNetto, aPred;
    ASSERT_TRUE(GenerujSuvahu(12, aBrutto, aKorekcia, aNetto, aPred, nZlozka));
    EXPECT_GT(aNetto[1], Currency());
    EXPECT_EQ(aNetto[1].ToNumeric(), aNetto[66].ToNumeric());
    EXPECT_EQ(aNetto[69].ToNumeric(), aBezne[3].ToNumeric());
  }
}
