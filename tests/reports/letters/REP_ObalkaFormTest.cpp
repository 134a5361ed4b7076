#include "reports/letters/ListyKlient.h"
#include "reports/letters/REP_ObalkaForm.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The envelopes' client: the partners of the sheet, a test host of the sheet's
// namespace, the clock at 14 December 2025 and the program folder's XML folder.
struct TObalkyKlient {
  TObalkyKlient() {
    TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2025, 12, 14), QTime(10, 0)); });
    t.s.AsOwner(QStringLiteral("UPDATE ksz.vykaz_adresy SET hodnota = 'http://eph.test.invalid' WHERE vykaz = 'EPH'"));
    QDir().mkpath(t.home.File(QStringLiteral("XML")));
    nAlfa = t.Partner("P0001", "Alfa & syn s.r.o.", {"Odbyt", "Hlavná 1", "04001", "Košice"});
    nPekaren = t.Partner("P0002", "Pekáreň \"U Jána\"", {"D'Arco", "Mlynská 5", "04001", "Košice"});
    nGama = t.Partner("P0003", "Gama s.r.o.", {"Sklad <B>", "Levočská 9", "08001", "Prešov"});
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET p_nazov = 'Gama - pobočka Prešov' "
                                  "WHERE cislo_subjektu = :p"),
                   {{QStringLiteral("p"), nGama}});
  }
  ~TObalkyKlient() { TSYS_Hodiny::Nastav({}); }
  QString Subor() const {
    return t.home.File(QStringLiteral("XML/") + GetNazovDatabazy() + QStringLiteral("_ePodaciHarok_14-12-2025.xml"));
  }
  // The dialog as the launcher opens it for the marked records aOznacene.
  void Otvor(TREP_ObalkaForm& f, const QList<int>& aOznacene, int nAktualny = 0) {
    f.nPocetSub = int(aOznacene.size());
    f.aSubjekty = aOznacene;
    f.nSubjektAkt = nAktualny;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(11, 11)) << t.s.Messages().toStdString();
  }

  TListyKlient t;
  int nAlfa = 0, nPekaren = 0, nGama = 0;
};

QStringList Adresa(const TSYS_DataSet& d) {
  QStringList a;
  for (const char* s : {"NAZOV1", "NAZOV2", "ULICA", "PSC", "OBEC", "STAT"})
    a << d.FieldByName(s).AsString();
  return a;
}

} // namespace

// Three marked partners: each address line falls back to the ordinary one by
// itself, so a postal name stands over the ordinary street; postcodes get the
// blank after the third digit; "&", the apostrophe and the double quote
// become entities and "<", ">" are dropped; the sheet is the golden file, and a
// second export of the day overwrites it.
TEST(REP_ObalkaForm, ListOfPartnersWritesTheSubmissionSheet) {
  TObalkyKlient k;
  TREP_ObalkaForm f;
  k.Otvor(f, {k.nGama, k.nAlfa, k.nPekaren});
  EXPECT_TRUE(f.Zoznam());
  EXPECT_FALSE(f.DBPartner_refer->isVisibleTo(&f));
  EXPECT_TRUE(f.lblVsetko->isVisibleTo(&f));
  EXPECT_FALSE(f.edMeno1->isEnabled());
  ASSERT_EQ(f.QData->RecordCount(), 3);
  f.QData->Last();
  EXPECT_EQ(Adresa(*f.QData), (QStringList{"Gama - pobočka Prešov", "Sklad <B>", "Levočská 9", "08001", "Prešov",
                                           "SLOVENSKO"}));
  EXPECT_EQ(f.lblMeno->text(), QStringLiteral("Vzorová firma s.r.o."));
  EXPECT_EQ(f.lblObec->text(), QStringLiteral("949 01 Nitra"));

  EXPECT_EQ(f.btnExportClick(), k.Subor());
  EXPECT_EQ(k.t.s.Messages(), QStringLiteral("Cez portál slovenskej pošty treba odoslat súbor: \r\r") + k.Subor());
  EXPECT_EQ(GoldenDiff(QStringLiteral("tests/reports/letters/golden/eph_zoznam.xml"), FileContent(k.Subor())), QString());

  f.chkPrvaTrieda->setChecked(true);
  EXPECT_EQ(f.btnExportClick(), k.Subor());
  const QByteArray aDruhy = FileContent(k.Subor());
  EXPECT_EQ(aDruhy.count("<Trieda>1</Trieda>"), 3);
  EXPECT_EQ(aDruhy.count("<Trieda>2</Trieda>"), 0);
  EXPECT_EQ(QDir(k.t.home.File(QStringLiteral("XML"))).entryList(QDir::Files).size(), 1);
}

// Without the sheet's namespace, or without an e-mail address of the firm, the
// export says why and writes nothing.
TEST(REP_ObalkaForm, ExportRefusedWithoutNamespaceOrEmail) {
  struct TCase {
    const char* sNazov;
    const char* sSkript;
    QString sSprava;
  } aCases[] = {
      {"no namespace", "DELETE FROM ksz.vykaz_adresy WHERE vykaz = 'EPH'",
       QStringLiteral("Menný priestor XML pre verziu 3.0 nie je zadaný !")},
      {"no e-mail", "UPDATE ksz.firma SET email = 'uctaren.vzorova.sk'",
       QStringLiteral("Treba správne vyplniť vlastnú emailovú adresu !")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TObalkyKlient k;
    k.t.s.AsOwner(QString::fromLatin1(c.sSkript));
    TREP_ObalkaForm f;
    k.Otvor(f, {k.nAlfa, k.nGama});
    EXPECT_EQ(f.btnExportClick(), QString());
    EXPECT_EQ(k.t.s.Messages(), c.sSprava);
    EXPECT_FALSE(QFile::exists(k.Subor()));
  }
}

// One envelope: the partner of the current issued invoice with its whole postal
// address when it has a postal name, else its ordinary one; without a partner what
// was typed, one consignment, a postcode typed with its blank written as one
// stored without. The return address is the firm's postal one when it
// has one, and none with the box unticked, while the sheet keeps the seat's town.
TEST(REP_ObalkaForm, OneAddressFromTheInvoicesPartnerOrTyped) {
  TObalkyKlient k;
  k.t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET p_psc = '08005', p_obec = 'Prešov 5' "
                                  "WHERE cislo_subjektu = :p"),
                   {{QStringLiteral("p"), k.nGama}});
  const int nFaktura = k.t.Faktura(k.nGama, {"2026000001", QDate(2026, 6, 30), "10"});
  struct TCase {
    const char* sNazov;
    int nAktualny;
    QStringList aAdresa;
  } aCases[] = {
      {"invoice of a partner with a postal name", nFaktura,
       {"Gama - pobočka Prešov", "", "", "08005", "Prešov 5", ""}},
      {"partner without one", k.nAlfa, {"Alfa & syn s.r.o.", "Odbyt", "Hlavná 1", "04001", "Košice", ""}},
      {"none", 0, {"", "", "", "", "", ""}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TREP_ObalkaForm f;
    k.Otvor(f, {}, c.nAktualny);
    EXPECT_FALSE(f.Zoznam());
    EXPECT_EQ(Adresa(f.tblParam), c.aAdresa);
  }

  k.t.s.AsOwner(QStringLiteral("UPDATE ksz.firma SET p_nazov = 'Vzorová firma - pošta', p_ulica = 'Poštová', "
                               "p_cislo = '3', p_psc = '94911', p_obec = 'Nitra 11'"));
  TREP_ObalkaForm f;
  k.Otvor(f, {});
  EXPECT_EQ(f.lblMeno->text(), QStringLiteral("Vzorová firma - pošta"));
  EXPECT_EQ(f.lblAdresa->text(), QStringLiteral("Poštová 3"));
  EXPECT_EQ(f.lblObec->text(), QStringLiteral("949 11 Nitra 11"));
  EXPECT_EQ(f.lblStat->text(), QStringLiteral("SLOVENSKO"));
  f.chkSpatna->setChecked(false);
  EXPECT_EQ(f.lblMeno->text(), QString());
  f.tblParam.FieldByName("NAZOV1").SetAsString(QStringLiteral("Ján Novák"));
  // Typed with the blank, as the envelope shows it.
  f.tblParam.FieldByName("PSC").SetAsString(QStringLiteral("811 01"));
  EXPECT_EQ(f.btnExportClick(), k.Subor());
  const QString sSubor = QString::fromUtf8(FileContent(k.Subor()));
  for (const char* s : {"<PocetZasielok>1</PocetZasielok>", "      <Meno></Meno>", "      <Ulica></Ulica>",
                        "      <Mesto>Nitra</Mesto>", "      <PSC>949 01</PSC>", "        <Meno>Ján Novák</Meno>",
                        "        <PSC>811 01</PSC>"})
    EXPECT_TRUE(sSubor.contains(QString::fromUtf8(s))) << s;
}

// A C5 envelope of the list: AlignText moves each address block so that its
// widest line ends at the envelope's edge, one envelope a sheet, with the return
// address and the class.
TEST(REP_ObalkaForm, C5EnvelopesAlignedByTheTemplate) {
  TObalkyKlient k;
  k.t.Tlac();
  TREP_ObalkaForm f;
  k.Otvor(f, {k.nAlfa, k.nGama});
  k.t.host->frmParam = &f;
  f.rbC5->setChecked(true);
  f.chkPrvaTrieda->setChecked(true);
  f.edOslovenie->setText(QStringLiteral("Vážený pán"));
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-obalka-c5.pdf"));
  QFile::remove(sPdf);
  k.t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  EXPECT_EQ(k.t.s.Messages(), QString());
  EXPECT_EQ(k.t.host->frxReport.Variable(QStringLiteral("SP_STAT")).toString(), QString());
  const QString sPrva = PdfText(sPdf, 1);
  for (const char* s : {"Vzorová firma s.r.o.", "Štúrova 12", "949 01 Nitra", "1. trieda", "Vážený pán",
                        "Alfa & syn s.r.o.", "Odbyt", "04001 Košice", "SLOVENSKO"})
    EXPECT_TRUE(sPrva.contains(QString::fromUtf8(s))) << s << "\n" << sPrva.toStdString();
  EXPECT_TRUE(PdfText(sPdf, 2).contains(QStringLiteral("Gama - pobočka Prešov")));
  const QImage strana = PdfPage(sPdf, 1, 50);
  EXPECT_GT(strana.width(), strana.height()) << "a C5 envelope lies on its long side";
  k.t.host->frmParam = nullptr;
}

// One typed address on a DL envelope: the typed country adds "SLOVENSKO" under the
// return address; the address prints as typed.
TEST(REP_ObalkaForm, TypedAddressOnADlEnvelope) {
  TObalkyKlient k;
  k.t.Tlac();
  TREP_ObalkaForm f;
  k.Otvor(f, {});
  k.t.host->frmParam = &f;
  f.rbDL->setChecked(true);
  for (const auto& [sPole, sHodnota] : {std::pair{"NAZOV1", "Ján Novák"}, std::pair{"ULICA", "Jarná 4"},
                                        std::pair{"PSC", "81101"}, std::pair{"OBEC", "Bratislava"},
                                        std::pair{"STAT", "Slovensko"}})
    f.tblParam.FieldByName(sPole).SetAsString(QString::fromUtf8(sHodnota));
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-obalka-dl.pdf"));
  QFile::remove(sPdf);
  k.t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  EXPECT_EQ(k.t.s.Messages(), QString());
  EXPECT_EQ(k.t.host->frxReport.Variable(QStringLiteral("SP_STAT")).toString(), QStringLiteral("SLOVENSKO"));
  EXPECT_EQ(k.t.host->frxReport.Variable(QStringLiteral("PRVA_TRIEDA")).toInt(), 0);
  const QString sText = PdfText(sPdf);
  for (const char* s : {"Ján Novák", "Jarná 4", "81101 Bratislava", "Slovensko", "SLOVENSKO", "Titl."})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s << "\n" << sText.toStdString();
  k.t.host->frmParam = nullptr;
}
