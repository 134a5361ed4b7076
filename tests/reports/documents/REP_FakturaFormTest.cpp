#include "reports/documents/REP_FakturaForm.h"

#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/config/SYS_Registry.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A client with output VAT codes of 23 % and 19 % beside its 20 % one, which also
// has a row of 20 % for 2011 to 2024.
struct TFaktury {
  TFaktury() {
    nKod23 = Kod("923", 23);
    nKod19 = Kod("919", 19);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, platnost_do, "
                                  "sadzba) VALUES (:c, 2, '2011-01-01', '2024-12-31', 20)"),
                   {{QStringLiteral("c"), t.nKod20}});
  }
  int Kod(const char* sKod, int nSadzba) {
    const int n = t.Zaznam(26, QString::fromLatin1(sKod));
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VYS')"), {{QStringLiteral("c"), n}});
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                                  "VALUES (:c, 1, '2025-01-01', :s, :u)"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("s"), nSadzba}, {QStringLiteral("u"), t.s.Ucet(QStringLiteral("343020"), 2025)}});
    return n;
  }
  // A saved invoice of lines "amount:code" (code 0: no VAT; "Z": drawing the advance).
  int Faktura(const QStringList& aRiadky, const char* sParznak = "2026060001") {
    TUCT_EpohZaznam z;
    z.Vytvor();
    if (!z.FReset(TEpohClient::nZlozka))
      return 0;
    t.Hlavicka(z);
    z.Pole("PARZNAK").SetAsString(QString::fromLatin1(sParznak));
    for (const QString& r : aRiadky) {
      if (!z.FResetPolozka())
        return 0;
      const QString sKod = r.section(u':', 1, 1);
      if (sKod == QLatin1String("Z"))
        z.VyberZalohu(nZaloha);
      else
        z.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(sKod.toInt());
      z.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QStringLiteral("Položka ") + r);
      z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(r.section(u':', 0, 0)));
      if (!z.FUpdate(true))
        return 0;
    }
    return z.nCislo_subjektu;
  }
  void Dodanie(int n, const char* sDatum) {
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET d_dodania = CAST(:d AS date) WHERE cislo_subjektu = :n"),
                   {{QStringLiteral("d"), QString::fromLatin1(sDatum)}, {QStringLiteral("n"), n}});
  }
  TEpohClient t;
  int nKod23 = 0, nKod19 = 0, nZaloha = 0;
};

// The dialog as the launcher opens it over an overview with the current record
// nAkt and the marked records aOznacene.
void Otvor(TREP_FakturaForm& f, int nAkt, const QList<int>& aOznacene, bool& bInit) {
  f.FormCreate();
  f.nSubjektAkt = nAkt;
  f.aSubjekty = aOznacene;
  f.nPocetSub = int(aOznacene.size());
  bInit = f.FInit(TREP_FakturaForm::nTriedaFaktur, TEpohClient::nZlozka);
}

// "column=value" of the current row for the columns named.
QString Pola(TSYS_DataSet& q, const QStringList& aStlpce) {
  QStringList a;
  for (const QString& s : aStlpce) {
    const TSYS_Field& p = q.FieldByName(s);
    a << s + u'=' + (p.IsNull() ? QStringLiteral("null") : CurrToStrDot(p.AsCurrency(), 2));
  }
  return a.join(u' ');
}

} // namespace

// Marked invoices print together only when their VAT dates lie in one year: the
// first marked one decides the template, also for the current invoice alone; a
// corrective invoice takes the VAT date, the template and the rates of the delivery
// it corrects, so its 20 % line falls into the standard class of 2024.
TEST(REP_FakturaForm, VatDateChoosesTemplateAndRatesAndRefusesMixedYears) {
  TFaktury d;
  const int n2025 = d.Faktura({QStringLiteral("100:%1").arg(d.nKod23)});
  const int n2026a = d.Faktura({QStringLiteral("100:%1").arg(d.nKod23)});
  const int n2026b = d.Faktura({QStringLiteral("50:%1").arg(d.nKod19)});
  ASSERT_GT(n2025 * n2026a * n2026b, 0) << d.t.s.Messages().toStdString();
  d.Dodanie(n2025, "2025-12-20");
  {
    TREP_FakturaForm f;
    bool bInit = true;
    Otvor(f, n2026a, {n2025, n2026a}, bInit);
    EXPECT_FALSE(bInit);
    EXPECT_EQ(d.t.s.Messages(), QStringLiteral("Pre hromadnú tlač faktúr nie je povolené označiť faktúry so sadzbami "
                                               "DPH, ktoré sú platné v rôznych obdobiach !"));
  }
  d.t.s.prompter.aMessages.clear();
  {
    TREP_FakturaForm f;
    bool bInit = false;
    Otvor(f, n2026a, {n2026b, n2026a}, bInit);
    ASSERT_TRUE(bInit) << d.t.s.Messages().toStdString();
    EXPECT_TRUE(f.rbtAll->isChecked());
    EXPECT_EQ(f.cmbJazyk->currentText(), QStringLiteral("SK - Slovenský"));
    EXPECT_EQ(f.Sablona(), QStringLiteral("faktura_0125"));
    f.chkUsporna->setChecked(true);
    EXPECT_EQ(f.Sablona(), QStringLiteral("faktura_usporna_0125"));
    const auto q = f.Hlavicky();
    EXPECT_EQ(q->RecordCount(), 2);
    // One marked invoice counts as none: the current one decides.
    TREP_FakturaForm g;
    Otvor(g, n2025, {n2026a}, bInit);
    EXPECT_TRUE(g.rbtAkt->isChecked());
    EXPECT_EQ(g.Hlavicky()->RecordCount(), 1);
  }
  // A corrective invoice of 2026 for the delivery of 2024 of invoice n2024.
  const int n2024 = d.Faktura({QStringLiteral("100:%1").arg(d.t.nKod20)});
  const int nOprava = d.Faktura({QStringLiteral("-40:%1").arg(d.t.nKod20)});
  ASSERT_GT(n2024 * nOprava, 0) << d.t.s.Messages().toStdString();
  d.Dodanie(n2024, "2024-11-05");
  d.t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET povodna_faktura = :p WHERE cislo_subjektu = :n"),
                   {{QStringLiteral("p"), n2024}, {QStringLiteral("n"), nOprava}});
  TREP_FakturaForm f;
  bool bInit = false;
  Otvor(f, nOprava, {}, bInit);
  ASSERT_TRUE(bInit);
  EXPECT_EQ(TREP_FakturaForm::DatumDPH(nOprava), QDate(2024, 11, 5));
  EXPECT_EQ(f.Sablona(), QStringLiteral("faktura_0111"));
  const auto q = f.Hlavicky();
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName("datum_pre_dph").AsDate(), QDate(2024, 11, 5));
  EXPECT_EQ(Pola(*q, {"zaklad_v", "dph_v", "zaklad_n", "zaklad_0"}),
            QStringLiteral("zaklad_v=-40.00 dph_v=-8.00 zaklad_n=0.00 zaklad_0=0.00"));
  EXPECT_EQ(f.Riadky()->FieldByName("dph_sadzba").AsInteger(), 20);
  EXPECT_EQ(d.t.s.Messages(), QString());
}

namespace {

// The invoice report of dialog f exported to sPdf, as "Tlač do PDF" runs it.
void Tlac(TFaktury& d, TREP_FakturaForm& f, TSYS_ReportForm& host, const QString& sPdf) {
  TlacDoPdf(f, host, d.t.s.prompter, sPdf);
}

// The program folder with the invoice templates.
void Sablony(const TTempHome& home) { SablonyZostav(home, QStringLiteral("frx_faktura*.xml")); }

} // namespace

// An invoice of a 23 % line, a 19 % line, a line without VAT and a line drawing an
// advance: the summary of each rate class is what the invoice's VAT records hold by
// their line's rate, the line without VAT is the exempt sum, and the drawing is a
// row of the advances only. Printed in English, the fixed texts come from the
// client's dictionary; the QR code reads back as the stored payment text; the export
// is named after the partner and the pairing mark.
TEST(REP_FakturaForm, SummaryByRateAdvancesLanguageQrAndExportName) {
  TFaktury d;
  d.nZaloha = d.t.Zaloha("EUR", "100", "100", "0", "0", "1");
  ASSERT_GT(d.nZaloha, 0) << d.t.s.Messages().toStdString();
  const int n = d.Faktura({QStringLiteral("100:%1").arg(d.nKod23), QStringLiteral("50:%1").arg(d.nKod19),
                           QStringLiteral("30:0"), QStringLiteral("-40:Z")},
                          "2026015");
  ASSERT_GT(n, 0) << d.t.s.Messages().toStdString();
  d.t.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET refer = 'XYZ' WHERE cislo_subjektu = :p"),
                   {{QStringLiteral("p"), d.t.nPartner}});
  TREP_FakturaForm f;
  bool bInit = false;
  Otvor(f, n, {}, bInit);
  ASSERT_TRUE(bInit);
  EXPECT_EQ(f.FGetExportFileName(), QStringLiteral("faktura_XYZ_2026015"));

  const auto q = f.Hlavicky();
  ASSERT_EQ(q->RecordCount(), 1);
  const QString sPodlaSadzby = d.t.Text(QStringLiteral(
      "SELECT string_agg(concat_ws(' ', 'zaklad_' || c || '=' || z::numeric(19,2), 'dph_' || c || '=' || v::numeric(19,2)), ' ' "
      "ORDER BY c DESC) FROM (SELECT CASE kp.sadzba WHEN 23 THEN 'v' WHEN 19 THEN 'n' END AS c, sum(s.zaklad) AS z, "
      "sum(s.dph) AS v FROM ksz.suma_dph s JOIN ksz.pohladavky_polozka l ON l.cislo_subjektu = s.prv_doklad "
      "AND l.riadok = s.prv_riadok JOIN ksz.kody_dph_polozka kp ON kp.cislo_subjektu = l.sadzba "
      "WHERE s.prv_doklad = :d AND s.cerpanie = 'N' GROUP BY 1) x"), n);
  EXPECT_EQ(sPodlaSadzby, QStringLiteral("zaklad_v=100.00 dph_v=23.00 zaklad_n=50.00 dph_n=9.50"));
  EXPECT_EQ(Pola(*q, {"zaklad_v", "dph_v", "zaklad_n", "dph_n"}), sPodlaSadzby);
  EXPECT_EQ(Pola(*q, {"zaklad_nn", "zaklad_s", "zaklad_0", "oslobodene_tm", "oslobodene_cm"}),
            QStringLiteral("zaklad_nn=0.00 zaklad_s=0.00 zaklad_0=0.00 oslobodene_tm=30.00 oslobodene_cm=30.00"));
  const auto r = f.Riadky();
  QStringList aRiadky;
  for (r->First(); !r->Eof(); r->Next())
    aRiadky << r->FieldByName("text_r").AsString() + u'|' + r->FieldByName("dph_sadzba").AsString();
  EXPECT_EQ(aRiadky, (QStringList{QStringLiteral("Položka 100:%1|23").arg(d.nKod23),
                                  QStringLiteral("Položka 50:%1|19").arg(d.nKod19), QStringLiteral("Položka 30:0|")}));
  const auto z = f.Zalohy();
  ASSERT_EQ(z->RecordCount(), 1);
  EXPECT_EQ(z->FieldByName("text_r").AsString(), QStringLiteral("Položka -40:Z"));
  EXPECT_EQ(z->FieldByName("d_vystav").AsDate(), QDate(2026, 3, 1));

  d.t.s.AsOwner(QStringLiteral(
      "INSERT INTO ksz.slovnik_hlavicka (cislo_subjektu, vyraz) VALUES (1, 'Faktúra'), (2, 'Odberateľ'), (3, 'Rekapitulácia DPH');"
      "INSERT INTO ksz.slovnik_polozka (cislo_subjektu, riadok, jazyk, preklad) VALUES (1, 1, 'EN', 'Invoice'), "
      "(2, 1, 'EN', 'Customer'), (3, 1, 'EN', 'VAT summary'), (1, 2, 'NE', 'Rechnung')"));
  TTempHome home;
  Sablony(home);
  TSYS_ReportForm host;
  f.cmbJazyk->setCurrentIndex(1);
  const QString sPdf = home.File(QStringLiteral("faktura.pdf"));
  Tlac(d, f, host, sPdf);
  ASSERT_EQ(d.t.s.Messages(), QString());
  const QString sText = PdfText(sPdf);
  for (const char* s : {"Invoice", "Customer", "VAT summary", "Čerpanie zálohy: Položka -40:Z"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s << "\n" << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("Faktúra"))) << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("Rechnung")));
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("TLACIT_QR")).toInt(), 1);
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("JE_PODPIS")).toInt(), 0);
  ASSERT_FALSE(PdfPage(sPdf, 1, 150).isNull());
  const QString sQR = d.t.Text(QStringLiteral("SELECT qr_kod FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n);
  ASSERT_FALSE(sQR.isEmpty());
  EXPECT_EQ(RunTool(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), sPdf + QStringLiteral("-page1.png")})
                .trimmed(),
            sQR);
}

// No QR code is printed for an invoice without a payment text (a negative total) nor
// when the user unticks it; the others print one.
TEST(REP_FakturaForm, QrCodeOnlyForAPayableInvoiceWhenChosen) {
  TFaktury d;
  const int nKladna = d.Faktura({QStringLiteral("100:%1").arg(d.nKod23)});
  const int nZaporna = d.Faktura({QStringLiteral("-100:%1").arg(d.nKod23)});
  ASSERT_GT(nKladna * nZaporna, 0) << d.t.s.Messages().toStdString();
  TTempHome home;
  Sablony(home);
  const struct {
    int nFaktura;
    bool bQR;
    bool bKod;
  } aCases[] = {{nKladna, true, true}, {nZaporna, true, false}, {nKladna, false, false}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::to_string(c.nFaktura) + (c.bQR ? " chosen" : " not chosen"));
    TREP_FakturaForm f;
    bool bInit = false;
    Otvor(f, c.nFaktura, {}, bInit);
    f.chkQRKod->setChecked(c.bQR);
    TSYS_ReportForm host;
    const QString sPdf = home.File(QStringLiteral("f%1.pdf").arg(c.nFaktura));
    Tlac(d, f, host, sPdf);
    ASSERT_EQ(d.t.s.Messages(), QString());
    ASSERT_FALSE(PdfPage(sPdf, 1, 150).isNull());
    // zbarimg ends with 4 when it finds no code on the page.
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), sPdf + QStringLiteral("-page1.png")});
    ASSERT_TRUE(zbar.waitForFinished(20000));
    EXPECT_EQ(zbar.exitCode(), c.bKod ? 0 : 4);
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(),
              c.bKod ? d.t.Text(QStringLiteral("SELECT qr_kod FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                                c.nFaktura)
                     : QString());
  }
}

// "Export do PDF s digitálnym podpisom" exports the invoice under its export name
// and has the signing tool sign it: a signature that the tool made and ended with 0
// replaces the PDF; a tool that fails, does not finish in time or is missing leaves
// the unsigned PDF, no signed file, and says so. A template missing for the VAT year
// prints nothing and names the template.
TEST(REP_FakturaForm, SignedPdfAndMissingTemplate) {
  TFaktury d;
  const int n = d.Faktura({QStringLiteral("100:%1").arg(d.nKod23)}, "2026015");
  ASSERT_GT(n, 0) << d.t.s.Messages().toStdString();
  TTempHome home;
  Sablony(home);
  QTemporaryDir tools;
  // Copies the PDF and appends an incremental update with a signature dictionary.
  const QString sPodpis = QStringLiteral(
      "cp -- \"$2\" \"$3\" && printf '\\n9 0 obj\\n<< /Type /Sig /ByteRange [0 1 2 3] /Contents <00> >>\\nendobj\\n' >> \"$3\"");
  const QString sNie = QStringLiteral("Podpísaný PDF dokument nebol vytvorený !");
  const struct {
    const char* sPripad;
    QString sTelo; // empty: no tool at all
    bool bPodpisany;
    QString sSprava;
  } aCases[] = {
      {"signs", sPodpis, true, QStringLiteral("PDF dokument s digitálnym podpisom bol vytvorený do adresára:\r\r")},
      {"signs, but exits 1", sPodpis + QStringLiteral("\nexit 1"), false, sNie},
      {"does not finish", QStringLiteral("exec sleep 20"), false, sNie},
      {"missing", QString(), false, QStringLiteral("Neexistujúca cesta pre pdfSigner.EXE !\r\r")},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sPripad);
    const QString sNastroj = tools.filePath(QString::fromLatin1(c.sPripad).replace(u' ', u'_'));
    if (!c.sTelo.isEmpty()) {
      QFile file(sNastroj);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("#!/bin/bash\n[ \"$1\" = -S ] || exit 7\n" + c.sTelo.toUtf8() + "\n");
      file.close();
      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TSYS_Registry::WriteString(TSYS_ReportForm::sSignerValue, sNastroj);
    if (c.sTelo.isEmpty())
      d.t.s.prompter.aOpenFiles = {QString()}; // the user cancels the search for the tool
    TREP_FakturaForm f;
    bool bInit = false;
    Otvor(f, n, {}, bInit);
    f.chkSignPDF->setChecked(true);
    TSYS_ReportForm host;
    host.nSignerTimeoutMs = 1000;
    const QString sPdf = home.File(f.FGetExportFileName() + QStringLiteral(".pdf"));
    QFile::remove(sPdf);
    Tlac(d, f, host, sPdf);
    EXPECT_TRUE(d.t.s.Messages().startsWith(c.sSprava)) << d.t.s.Messages().toStdString();
    d.t.s.prompter.aMessages.clear();
    EXPECT_EQ(QFileInfo(sPdf).fileName(), QStringLiteral("faktura_P0001_2026015.pdf"));
    EXPECT_TRUE(PdfText(sPdf).contains(QStringLiteral("Faktúra"))) << "the unsigned or the signed export stays";
    EXPECT_EQ(FileContent(sPdf).contains("/ByteRange"), c.bPodpisany);
    EXPECT_FALSE(QFile::exists(home.File(QStringLiteral("faktura_P0001_2026015_signed.pdf"))));
  }

  QFile::remove(home.File(QStringLiteral("reports/frx_faktura_0125.xml")));
  TREP_FakturaForm f;
  bool bInit = false;
  Otvor(f, n, {}, bInit);
  TSYS_ReportForm host;
  const QStringList aPdf = QDir(home.Path()).entryList({QStringLiteral("*.pdf")});
  Tlac(d, f, host, QString());
  EXPECT_TRUE(d.t.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")));
  EXPECT_TRUE(d.t.s.Messages().contains(QStringLiteral("frx_faktura_0125.xml"))) << d.t.s.Messages().toStdString();
  EXPECT_EQ(QDir(home.Path()).entryList({QStringLiteral("*.pdf")}), aPdf) << "no file asked for nor written";
}

namespace {

// Pixels of the page within a small distance of the colour, and where they lie.
QRect Plocha(const QImage& page, const QColor& color, int& nPocet) {
  QRect r;
  nPocet = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) + std::abs(c.blue() - color.blue()) < 30) {
        ++nPocet;
        r = r.united(QRect(x, y, 1, 1));
      }
    }
  return r;
}

} // namespace

// The firm's logo prints at the top left of the full layout and its stamp and
// signature above "Vyhotovil" of both layouts; a firm without them prints neither.
TEST(REP_FakturaForm, LogoAndSignatureOfTheFirm) {
  TFaktury d;
  const int n = d.Faktura({QStringLiteral("100:%1").arg(d.nKod23)});
  ASSERT_GT(n, 0) << d.t.s.Messages().toStdString();
  TTempHome home;
  Sablony(home);
  const QColor zelena(0, 160, 0), modra(0, 0, 200);
  const struct {
    bool bObrazky;
    bool bUsporna;
    bool bLogo;
  } aCases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::string(c.bObrazky ? "pictures" : "no pictures") + (c.bUsporna ? ", lean" : ", full"));
    if (c.bObrazky)
      d.t.s.owner.Exec(QStringLiteral("UPDATE ksz.firma SET logo = :l, podpis = :p WHERE rok = 2026"),
                       {{QStringLiteral("l"), PngOfColor(30, 30, zelena)}, {QStringLiteral("p"), PngOfColor(100, 20, modra)}});
    else
      d.t.s.owner.Exec(QStringLiteral("UPDATE ksz.firma SET logo = NULL, podpis = NULL WHERE rok = 2026"), {});
    TREP_FakturaForm f;
    bool bInit = false;
    Otvor(f, n, {}, bInit);
    ASSERT_TRUE(bInit);
    f.chkUsporna->setChecked(c.bUsporna);
    TSYS_ReportForm host;
    const QString sPdf = home.File(QStringLiteral("logo%1%2.pdf").arg(c.bObrazky).arg(c.bUsporna));
    Tlac(d, f, host, sPdf);
    ASSERT_EQ(d.t.s.Messages(), QString());
    EXPECT_EQ(host.frxReport.Variable(QStringLiteral("JE_PODPIS")).toInt(), c.bObrazky ? 1 : 0);
    const QImage page = PdfPage(sPdf, 1, 96);
    ASSERT_FALSE(page.isNull());
    int nLogo = 0, nPodpis = 0;
    const QRect logo = Plocha(page, zelena, nLogo);
    const QRect podpis = Plocha(page, modra, nPodpis);
    // 40 by 40 units at 96 dpi in the top left corner inside the 15 and 10 mm margins.
    if (c.bLogo) {
      EXPECT_GT(nLogo, 35 * 35);
      EXPECT_NEAR(logo.left(), 57, 3);
      EXPECT_NEAR(logo.top(), 38, 3);
      EXPECT_NEAR(logo.width(), 40, 3);
    } else {
      EXPECT_EQ(nLogo, 0);
    }
    // The 5:1 picture fills its 220 by 44 box, on the left below the invoice lines.
    if (c.bObrazky) {
      EXPECT_GT(nPodpis, 210 * 40);
      EXPECT_NEAR(podpis.left(), 57, 3);
      EXPECT_NEAR(podpis.width(), 220, 3);
      EXPECT_GT(podpis.top(), logo.bottom() + 200);
    } else {
      EXPECT_EQ(nPodpis, 0);
    }
  }
}
