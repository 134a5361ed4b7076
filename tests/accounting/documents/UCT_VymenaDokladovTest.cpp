#include "accounting/documents/VymenaClient.h"
#include "support/QStringPrint.h"
#include "support/SuborTestu.h"
#include "support/SecondSession.h"
#include "support/SourceDir.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TDruh = TUCT_VymenaDokladov::TDruh;

QString S(const char* s) { return QString::fromUtf8(s); }

QString Vzor(const char* sSubor) {
  return SourceDir() + QStringLiteral("/tests/accounting/documents/vymena/") + QLatin1String(sSubor);
}

// The three files of the source database: its advance invoice ZF1, the tax document
// DD1 of its advance and the invoice FV1 drawing that advance.
struct TSubory {
  QTemporaryDir dir;
  QString sZalohove = dir.filePath(S("zalfak.xml")), sDanove = dir.filePath(S("dandokl.xml")),
          sFaktury = dir.filePath(S("odbfak.xml"));

  TSubory() {
    TVymenaKlient a;
    const int nZF = a.ZalohovaFaktura();
    const int nDD = a.DanovyDoklad(nZF);
    const int nZaloha = a.Zaloha(nDD);
    const int nFV = a.Faktura(nZaloha);
    for (auto [nDruh, sSubor, nDoklad] : {std::tuple{TDruh::ZalohoveFaktury, &sZalohove, nZF},
                                          std::tuple{TDruh::DanoveDoklady, &sDanove, nDD},
                                          std::tuple{TDruh::Faktury, &sFaktury, nFV}})
      EXPECT_TRUE(TUCT_VymenaDokladov::ExportDoSuboru(nDruh, {nDoklad}, *sSubor)) << a.Spravy().join(u'\n').toStdString();
  }
};

// The target database of the same firm: the partner under another code and its
// received advance, still without a tax document.
struct TCiel : TVymenaKlient {
  TCiel() : TVymenaKlient(S("P0100")) { nZaloha = Zaloha(); }
  int nZaloha = 0;

  void Import(TDruh nDruh, const QString& sSubor) {
    const int nZlozka = nDruh == TDruh::ZalohoveFaktury ? nZlozkaZalFaktur
                        : nDruh == TDruh::DanoveDoklady ? nZlozkaDanovych
                                                        : nZlozkaFaktur;
    TUCT_VymenaDokladov::Import(nDruh, sSubor, nZlozka);
  }
  // The imported document of external ID sExterne in table sTabulka: its record number.
  int Doklad(const char* sTabulka, const QString& sExterne) {
    return s.owner
        .Value(QStringLiteral("SELECT cislo_subjektu FROM %1 WHERE externe_id = :e").arg(QLatin1String(sTabulka)),
               {{S("e"), sExterne}})
        .toInt();
  }
  int Pocet(const QString& sSql) { return s.owner.Value(sSql).toInt(); }
  // What the tables hold of imported documents, their lines and VAT records.
  QString Stav() {
    return s.owner
        .Value(S("SELECT (SELECT count(*) FROM ksz.pohladavky_hlavicka) || '/' || "
                 "(SELECT count(*) FROM ksz.pohladavky_polozka) || '/' || (SELECT count(*) FROM ksz.preddavky_hlavicka) "
                 "|| '/' || (SELECT count(*) FROM ksz.suma_dph) || '/' || (SELECT count(*) FROM ksz.obchodni_partneri) "
                 "|| '/' || (SELECT coalesce(suma_cerp, 0)::numeric(19,2) || ':' || coalesce(dan_doklad, 0) "
                 "FROM ksz.zalohy)"))
        .toString();
  }
};

} // namespace

// Advance invoice, tax document and invoice exported from one client database and
// imported into another of the same firm: each arrives as the source had it, tied
// to what the target database holds, and the files are the expected ones byte for
// byte.
TEST(UCT_VymenaDokladov, DocumentsTravelToAnotherClientDatabase) {
  const TSubory subory;
  for (auto [sSubor, sVzor] : {std::pair{subory.sZalohove, "zalfak.xml"}, std::pair{subory.sDanove, "dandokl.xml"},
                               std::pair{subory.sFaktury, "odbfak.xml"}}) {
    SCOPED_TRACE(sVzor);
    EXPECT_EQ(CitajSubor(sSubor), CitajSubor(Vzor(sVzor)));
  }

  TCiel b;
  b.Import(TDruh::ZalohoveFaktury, subory.sZalohove);
  const int nZF = b.Doklad("ksz.pohladavky_hlavicka", S("ZF1"));
  ASSERT_GT(nZF, 0) << b.Spravy().join(u'\n').toStdString();
  // Unpaid, its control-statement date its delivery date, the partner found by its
  // IČO and renamed as the file says.
  EXPECT_EQ(b.Text(S("SELECT h.typ || h.stav || '|' || h.neuhr_suma::numeric(19,2) || '|' || h.datum_kv || '|' || "
                     "s.refer || '|' || s.nazov || '|' || (h.partner = :p) || '|' || coalesce(h.d_upomienky::text, "
                     "'-') FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) WHERE "
                     "h.cislo_subjektu = :c")
                       .replace(S(":p"), QString::number(b.nPartner)),
                   nZF),
            S("ZZ|1000.00|2026-06-10|ZF000001|Záloha na tovar|true|-"));
  EXPECT_EQ(b.Text(S("SELECT s.nazov || '|' || o.externe_id FROM ksz.obchodni_partneri o JOIN ksz.subjekty s "
                     "USING (cislo_subjektu) WHERE o.cislo_subjektu = :c"),
                   b.nPartner),
            S("Alfa & Beta|P0001"));
  EXPECT_EQ(b.Text(S("SELECT text_r || '|' || suma_r::numeric(19,2) FROM ksz.pohladavky_polozka WHERE "
                     "cislo_subjektu = :c"),
                   nZF),
            S("Záloha \"A\" na tovar|1000.00"));

  b.Import(TDruh::DanoveDoklady, subory.sDanove);
  const int nDD = b.Doklad("ksz.preddavky_hlavicka", S("DD1"));
  ASSERT_GT(nDD, 0) << b.Spravy().join(u'\n').toStdString();
  EXPECT_EQ(b.Text(S("SELECT h.typ || h.stav || '|' || (h.zaloha = %1) || '|' || (h.zal_faktura = %2) || '|' || "
                     "coalesce(h.datum_kv::text, 'NULL') || '|' || h.zaklad::numeric(19,2) || '+' || "
                     "h.dph::numeric(19,2) FROM ksz.preddavky_hlavicka h WHERE h.cislo_subjektu = :c")
                       .arg(b.nZaloha)
                       .arg(nZF),
                   nDD),
            S("IZ|true|true|NULL|813.01+186.99"));
  EXPECT_EQ(b.Text(S("SELECT string_agg(zaklad::numeric(19,2) || '/' || dph::numeric(19,2) || '/' || dph_mesiac || "
                     "'/' || dph_rok || '/' || cerpanie || strana, ',') FROM ksz.suma_dph WHERE prv_doklad = :c"),
                   nDD),
            S("813.01/186.99/006/2026/NVYS"));
  EXPECT_EQ(b.Text(S("SELECT (dan_doklad = %1) || '|' || suma_dph::numeric(19,2) || '|' || (sadzba = %2) FROM "
                     "ksz.zalohy WHERE cislo_subjektu = :c")
                       .arg(nDD)
                       .arg(b.nKod),
                   b.nZaloha),
            S("true|186.99|true"));

  b.Import(TDruh::Faktury, subory.sFaktury);
  const int nFV = b.Doklad("ksz.pohladavky_hlavicka", S("FV1"));
  ASSERT_GT(nFV, 0) << b.Spravy().join(u'\n').toStdString();
  EXPECT_EQ(b.Text(S("SELECT typ || stav || '|' || suma::numeric(19,2) || '|' || neuhr_suma::numeric(19,2) || '|' || "
                     "coalesce(d_splatnosti::text, 'NULL') FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :c"),
                   nFV),
            S("FZ|1460.00|1460.00|NULL"));
  EXPECT_EQ(b.Text(S("SELECT string_agg(p.riadok || ':' || p.suma_r::numeric(19,2) || ':' || (p.zaloha IS NOT NULL) || "
                     "':' || d.dph::numeric(19,2) || d.cerpanie, ',' ORDER BY p.riadok) FROM ksz.pohladavky_polozka p "
                     "JOIN ksz.suma_dph d ON d.prv_doklad = p.cislo_subjektu AND d.prv_riadok = p.riadok WHERE "
                     "p.cislo_subjektu = :c"),
                   nFV),
            S("1:2000.00:false:460.00N,2:-813.01:true:-186.99A"));
  EXPECT_EQ(b.Text(S("SELECT suma_cerp::numeric(19,2) || '|' || suma_dph_cerp::numeric(19,2) FROM ksz.zalohy "
                     "WHERE cislo_subjektu = :c"),
                   b.nZaloha),
            S("1000.00|186.99"));
  EXPECT_EQ(b.Spravy().last(), S("Import odberateľskej faktúry zo súboru \"") + subory.sFaktury +
                                   S("\" bol úspešne vykonaný !"));

  // A second import refuses every document, naming its number here, and changes nothing.
  const QString sStav = b.Stav();
  struct TZnova {
    TDruh nDruh;
    QString sSubor, sSprava;
  };
  for (const TZnova& z :
       {TZnova{TDruh::ZalohoveFaktury, subory.sZalohove,
               S("Faktúra č. \"ZF1\" už bola naimportovaná, číslo faktúry po importe je \"ZF000001\" !")},
        TZnova{TDruh::DanoveDoklady, subory.sDanove,
               S("Daňový doklad č. \"DD1\" už bol naimportovaný, číslo dokladu po importe je \"DDPP00001\" !")},
        TZnova{TDruh::Faktury, subory.sFaktury,
               S("Odberateľská faktúra č. \"FV1\" už bola naimportovaná, číslo faktúry po importe je \"OF000001\" !")}}) {
    b.Import(z.nDruh, z.sSubor);
    EXPECT_TRUE(b.Spravy().contains(z.sSprava)) << b.Spravy().join(u'\n').toStdString();
  }
  EXPECT_EQ(b.Stav(), sStav);
}

// The firm's numbers decide whether a file is taken: compared without blanks, the
// file's IČO cut to ten characters. A file of another firm changes nothing.
TEST(UCT_VymenaDokladov, OnlyTheFirmsOwnFileIsTaken) {
  const TSubory subory;
  const QByteArray aSubor = CitajSubor(subory.sZalohove);
  struct TPripad {
    const char *sIcoSuboru, *sIcoFirmy;
    bool bPrijaty;
  };
  for (const TPripad& p : {TPripad{"12345678  ", "12345678", true}, TPripad{"12345678", "123 456 78", true},
                           TPripad{"1234567800", "12345678", false}, TPripad{"87654321", "12345678", false}}) {
    SCOPED_TRACE(p.sIcoSuboru);
    TVymenaKlient b(S("P0100"), S(p.sIcoFirmy));
    const QString sSubor = subory.dir.filePath(S("firma.xml"));
    ZapisSubor(sSubor, QByteArray(aSubor).replace("<ICO>12345678</ICO>", QByteArray("<ICO>") + p.sIcoSuboru + "</ICO>"));
    TUCT_VymenaDokladov::Import(TDruh::ZalohoveFaktury, sSubor, TVymenaKlient::nZlozkaZalFaktur);
    EXPECT_EQ(b.Text(S("SELECT count(*) FROM ksz.pohladavky_hlavicka")), p.bPrijaty ? S("1") : S("0"));
    EXPECT_EQ(b.Text(S("SELECT count(*) FROM ksz.obchodni_partneri")), S("1"));
    if (!p.bPrijaty) {
      EXPECT_EQ(b.Spravy().mid(b.Spravy().size() - 2),
                (QStringList{S("Súbor obsahuje zálohové faktúry inej firmy, import bude prerušený !"),
                             S("Import zálohových faktúr nebol úspešný !")}));
    }
  }
}

// A file that cannot be read as an exchange file, or an import after the annual
// closing began, stops before any change with its message.
TEST(UCT_VymenaDokladov, FileLevelFailuresChangeNothing) {
  const TSubory subory;
  const QByteArray aSubor = CitajSubor(subory.sZalohove);
  TCiel b;
  const QString sSubor = subory.dir.filePath(S("zly.xml"));
  const QString sStruktura =
      S("Súbor \"") + sSubor + S("\" obsahuje nesprávnu štruktúru pre import zálohových faktúr, funkcia bude prerušená !");
  struct TPripad {
    const char* sNazov;
    QByteArray aObsah; // empty: no file
    QString sSprava;
    const char* sKrok = "1";
  };
  const QByteArray aHlavicka = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  for (const TPripad& p :
       {TPripad{"no file", {}, S("Súbor \"") + sSubor + S("\" neexistuje, import bude prerušený !")},
        TPripad{"no root", aHlavicka + "<INE>\r\n</INE>\r\n", sStruktura},
        TPripad{"no collection", QByteArray(aSubor).replace("ZALOHOVE_FAKTURY", "FAKTURY"), sStruktura},
        TPripad{"kind of another function", QByteArray(aSubor).replace("ZALOHOVE_FAKTURY", "DANOVE_DOKLADY"),
                sStruktura},
        TPripad{"document type", QByteArray(aSubor).replace(aHlavicka, aHlavicka + "<!DOCTYPE KOLMARX []>\r\n"),
                sStruktura},
        TPripad{"no firm", QByteArray(aSubor).replace("<FIRMA>", "<FIRMA_X>").replace("</FIRMA>", "</FIRMA_X>"),
                S("Súbor \"") + sSubor + S("\" neobsahuje údaje firmy (prvok FIRMA), import bude prerušený !")},
        TPripad{"closing begun", aSubor,
                S("Import zálohových faktúr je možné vykonať len PRED začatím procesu ročnej uzávierky !"), "2"}}) {
    SCOPED_TRACE(p.sNazov);
    QFile::remove(sSubor);
    if (!p.aObsah.isEmpty())
      ZapisSubor(sSubor, p.aObsah);
    b.s.owner.Exec(S("UPDATE ksz.uzavierky SET krok = :k WHERE rok = 2026"), {{S("k"), QString::fromLatin1(p.sKrok)}});
    const int nSprav = int(b.Spravy().size());
    b.Import(TDruh::ZalohoveFaktury, sSubor);
    EXPECT_EQ(b.Spravy().mid(nSprav).mid(1), (QStringList{p.sSprava, S("Import zálohových faktúr nebol úspešný !")}));
    EXPECT_EQ(b.Text(S("SELECT count(*) FROM ksz.pohladavky_hlavicka")), S("0"));
  }
  // Not XML at all: the reader's place of the fault, in Slovak.
  b.s.owner.Exec(S("UPDATE ksz.uzavierky SET krok = '1' WHERE rok = 2026"));
  ZapisSubor(sSubor, "toto nie je XML");
  b.Import(TDruh::ZalohoveFaktury, sSubor);
  EXPECT_TRUE(b.Spravy().at(b.Spravy().size() - 2).startsWith(S("Chyba v súbore na riadku 1"))) << b.Spravy().join(u'\n').toStdString();
}

namespace {

// The file f with its one HLAVICKA replaced by the documents the pieces make of it.
QByteArray SDokladmi(const QByteArray& f, const std::function<QByteArray(const QByteArray&, int)>& fDoklad, int n) {
  const qsizetype i = f.indexOf("    <HLAVICKA>"), j = f.indexOf("    </HLAVICKA>\r\n") + 17;
  QByteArray a = f.left(i);
  for (int k = 1; k <= n; ++k)
    a += fDoklad(f.mid(i, j - i), k);
  return a + f.mid(j);
}

} // namespace

// Amounts are read by the file's own rule, never the locale's: one decimal is
// enough, a thousands separator fails its document, and that document alone.
TEST(UCT_VymenaDokladov, AmountsAreReadByTheFilesRule) {
  TCiel b;
  QTemporaryDir dir;
  const QString sSubor = dir.filePath(S("tri.xml"));
  const char* aSumy[] = {"1234.5", "1 234,50", "1000.00"};
  ZapisSubor(sSubor, SDokladmi(
                    CitajSubor(Vzor("zalfak.xml")),
                    [&](const QByteArray& h, int k) {
                      return QByteArray(h)
                          .replace("<REFER>ZF1</REFER>", "<REFER>ZF" + QByteArray::number(k) + "</REFER>")
                          .replace("<FAKT_SUMA>1000.00</FAKT_SUMA>",
                                   QByteArray("<FAKT_SUMA>") + aSumy[k - 1] + "</FAKT_SUMA>");
                    },
                    3));
  b.Import(TDruh::ZalohoveFaktury, sSubor);
  EXPECT_EQ(b.Text(S("SELECT string_agg(externe_id || '=' || fakt_suma::numeric(19,2) || '/' || "
                     "neuhr_suma::numeric(19,2), ',' ORDER BY externe_id) FROM ksz.pohladavky_hlavicka")),
            S("ZF1=1234.50/1234.50,ZF3=1000.00/1000.00"));
  const QStringList a = b.Spravy();
  const qsizetype i = a.indexOf(S("Import zálohovej faktúry č. \"ZF2\" ..."));
  ASSERT_GE(i, 0) << a.join(u'\n').toStdString();
  EXPECT_EQ(a.mid(i + 1, 2), (QStringList{S("Hodnota \"1 234,50\" prvku FAKT_SUMA nie je platná suma !"),
                                          S("Import zálohovej faktúry nebol úspešný !")}));
  EXPECT_EQ(a.last(), S("Import zálohových faktúr zo súboru \"") + sSubor + S("\" bol úspešne vykonaný !"));
  EXPECT_EQ(b.Text(S("SELECT count(*) FROM ksz.obchodni_partneri")), S("1"));
}

// A monthly payer takes a VAT line only of its current VAT period: a line of
// another month fails the whole invoice, which leaves nothing behind.
TEST(UCT_VymenaDokladov, AMonthlyPayerRefusesAVatLineOfAnotherMonth) {
  TCiel b;
  QTemporaryDir dir;
  const QString sSubor = dir.filePath(S("februar.xml"));
  ZapisSubor(sSubor, CitajSubor(Vzor("odbfak.xml")).replace("<D_DPH_MESIAC>006</D_DPH_MESIAC>", "<D_DPH_MESIAC>002</D_DPH_MESIAC>"));
  const QString sStav = b.Stav();
  b.Import(TDruh::Faktury, sSubor);
  EXPECT_TRUE(b.Spravy().contains(
      S("Daňové obdobie odberateľskej faktúry (M02 - 2026) je iné ako aktuálne daňové obdobie účtovníctva !")))
      << b.Spravy().join(u'\n').toStdString();
  EXPECT_EQ(b.Stav(), sStav);
}

// Two users import one file at once: the second waits for the first's document and
// then refuses it as imported, so each document comes in once.
TEST(UCT_VymenaDokladov, TwoSessionsTakeEachDocumentOnce) {
  TCiel b;
  const QString sSubor = Vzor("zalfak.xml");
  const int nPid = b.s.module.SQLConnect.Value(S("SELECT pg_backend_pid()")).toInt();
  THoldingSession druhy(b.s.db, nPid, [&] {
    TUCT_VymenaDokladov::Import(TDruh::ZalohoveFaktury, sSubor, TVymenaKlient::nZlozkaZalFaktur);
  });
  ASSERT_TRUE(druhy.Holding());
  b.Import(TDruh::ZalohoveFaktury, sSubor);
  EXPECT_TRUE(druhy.SawWait()) << "the second import did not wait for the first";
  EXPECT_EQ(b.Text(S("SELECT count(*) || '/' || min(s.refer) FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s "
                     "USING (cislo_subjektu)")),
            S("1/ZF000001"));
  EXPECT_TRUE(b.Spravy().contains(
      S("Faktúra č. \"ZF1\" už bola naimportovaná, číslo faktúry po importe je \"ZF000001\" !")))
      << b.Spravy().join(u'\n').toStdString();
}

// Files damaged in many ways go through the import without a crash, and every
// invoice that came in is whole: both its lines, a VAT record per VAT line, and the
// advance drawn by exactly what its drawing lines say.
TEST(UCT_VymenaDokladov, DamagedFilesLeaveNoPartialDocument) {
  TCiel b;
  b.Import(TDruh::ZalohoveFaktury, Vzor("zalfak.xml"));
  b.Import(TDruh::DanoveDoklady, Vzor("dandokl.xml"));
  ASSERT_GT(b.Doklad("ksz.preddavky_hlavicka", S("DD1")), 0) << b.Spravy().join(u'\n').toStdString();
  const QList<QByteArray> aRiadky = CitajSubor(Vzor("odbfak.xml")).split('\n');
  QTemporaryDir dir;
  const QString sSubor = dir.filePath(S("poskodeny.xml"));
  QRandomGenerator nahoda(112);
  int nPrijate = 0;
  for (int n = 0; n < 300; ++n) {
    QList<QByteArray> a = aRiadky;
    const int nRiadok = int(nahoda.bounded(qsizetype(a.size() - 1)));
    switch (n % 4) {
    case 0:
      a.removeAt(nRiadok);
      break;
    case 1:
      a.insert(nRiadok, a[nRiadok]);
      break;
    case 2:
      if (!a[nRiadok].isEmpty())
        a[nRiadok][int(nahoda.bounded(qsizetype(a[nRiadok].size())))] = char(nahoda.bounded(32, 127));
      break;
    default:
      a = a.mid(0, nRiadok);
      break;
    }
    ZapisSubor(sSubor, a.join('\n'));
    b.Import(TDruh::Faktury, sSubor);
    SCOPED_TRACE(n);
    EXPECT_EQ(b.Text(S("SELECT count(*) FROM ksz.pohladavky_hlavicka h WHERE h.typ = 'F' AND "
                       "((SELECT count(*) FROM ksz.pohladavky_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu) <> 2 "
                       "OR EXISTS (SELECT 1 FROM ksz.pohladavky_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu "
                       "AND p.sadzba IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ksz.suma_dph d WHERE d.prv_doklad = "
                       "p.cislo_subjektu AND d.prv_riadok = p.riadok)))")),
              S("0"));
    EXPECT_EQ(b.Text(S("SELECT (coalesce(z.suma_cerp, 0) = -coalesce((SELECT sum(p.zal_suma) FROM "
                       "ksz.pohladavky_polozka p WHERE p.zaloha = z.cislo_subjektu), 0)) FROM ksz.zalohy z")),
              S("true"));
    nPrijate += b.Text(S("SELECT count(*) FROM ksz.pohladavky_hlavicka WHERE typ = 'F'")).toInt();
    b.s.owner.ExecScript(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT d.cislo_subjektu FROM "
                           "ksz.suma_dph d JOIN ksz.pohladavky_hlavicka h ON h.cislo_subjektu = d.prv_doklad WHERE "
                           "h.typ = 'F');"
                           "DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM "
                           "ksz.pohladavky_hlavicka WHERE typ = 'F');"
                           "UPDATE ksz.zalohy SET suma_cerp = 0, suma_cerp_cm = 0, suma_dph_cerp = 0"));
  }
  // Many damaged files still hold a whole invoice, and they came in.
  EXPECT_GT(nPrijate, 30);
}

// What a document of a file needs in the target database, and what it must hold:
// each failure names its cause, fails that document alone and leaves nothing of it.
TEST(UCT_VymenaDokladov, ADocumentFailsAloneWithItsCause) {
  const QByteArray aZalohove = CitajSubor(Vzor("zalfak.xml")), aDanove = CitajSubor(Vzor("dandokl.xml")),
                   aFaktury = CitajSubor(Vzor("odbfak.xml"));
  const auto bezPoloziek = [](QByteArray a) {
    const qsizetype i = a.indexOf("      <POLOZKA>"), j = a.lastIndexOf("      </POLOZKA>\r\n") + 18;
    return a.remove(i, j - i);
  };
  struct TPripad {
    const char* sNazov;
    TDruh nDruh;
    QByteArray aSubor;
    QString sSprava;
    bool bPredtym = true; // the advance invoice and the tax document came in first
    bool bCerpana = false; // the advance is drawn in part
  };
  for (const TPripad& p : {
           TPripad{"VAT code missing", TDruh::Faktury, QByteArray(aFaktury).replace(">920<", ">999<"),
                   S("Kód DPH \"999\" nebolo možné nájsť v cieľovej databáze !")},
           TPripad{"no advance to draw", TDruh::Faktury, aFaktury,
                   S("Pre odberateľskú faktúru č. \"FV1\" nebolo možné nájsť zálohu na čerpanie !"), false},
           TPripad{"no advance to link", TDruh::DanoveDoklady, aDanove,
                   S("Pre daňový doklad č. \"DD1\" nebolo možné nájsť nevyčerpanú zálohu !"), true, true},
           TPripad{"no advance invoice", TDruh::DanoveDoklady,
                   QByteArray(aDanove).replace("<ZAL_FAKTURA_REFER>ZF1<", "<ZAL_FAKTURA_REFER>ZF9<"),
                   S("Pre daňový doklad č. \"DD1\" nebolo možné nájsť zálohovú faktúru !"), false},
           TPripad{"tax document without lines", TDruh::DanoveDoklady, bezPoloziek(aDanove),
                   S("Import musí povinne obsahovať položky daňového dokladu !")},
           TPripad{"missing element", TDruh::ZalohoveFaktury,
                   QByteArray(aZalohove).replace("      <P_PSC></P_PSC>\r\n", ""),
                   S("Doklad neobsahuje povinný prvok P_PSC !"), false},
           TPripad{"another year", TDruh::ZalohoveFaktury,
                   QByteArray(aZalohove).replace("<D_VYHOTOVENIA>2026-", "<D_VYHOTOVENIA>2025-"),
                   S("Dátum prípadu faktúry je z roku 2025, pričom aktuálny účtovný rok je 2026 !"), false},
           TPripad{"a date not of the file's form", TDruh::ZalohoveFaktury,
                   QByteArray(aZalohove).replace("<D_SPLATNOSTI>2026-06-24<", "<D_SPLATNOSTI>24.06.2026<"),
                   S("Hodnota \"24.06.2026\" prvku D_SPLATNOSTI nie je dátum v tvare rrrr-mm-dd !"), false},
           // The case date names the year the document belongs to: one not of the file's form
           // is told as such, not as a year made of its first four characters.
           TPripad{"a case date not of the file's form", TDruh::ZalohoveFaktury,
                   QByteArray(aZalohove).replace("<D_VYHOTOVENIA>2026-06-10<", "<D_VYHOTOVENIA>10.06.2026<"),
                   S("Hodnota \"10.06.2026\" prvku D_VYHOTOVENIA nie je dátum v tvare rrrr-mm-dd !"), false},
           TPripad{"a case date of a day that does not exist", TDruh::DanoveDoklady,
                   QByteArray(aDanove).replace("<D_VYHOTOVENIA>2026-06-10<", "<D_VYHOTOVENIA>2026-06-31<"),
                   S("Hodnota \"2026-06-31\" prvku D_VYHOTOVENIA nie je dátum v tvare rrrr-mm-dd !")},
           TPripad{"an empty case date", TDruh::Faktury,
                   QByteArray(aFaktury).replace("<D_VYHOTOVENIA>2026-06-12<", "<D_VYHOTOVENIA><"),
                   S("Hodnota \"\" prvku D_VYHOTOVENIA nie je dátum v tvare rrrr-mm-dd !")},
       }) {
    SCOPED_TRACE(p.sNazov);
    TCiel b;
    if (p.bPredtym) {
      b.Import(TDruh::ZalohoveFaktury, Vzor("zalfak.xml"));
      if (p.nDruh == TDruh::Faktury)
        b.Import(TDruh::DanoveDoklady, Vzor("dandokl.xml"));
    }
    if (p.bCerpana)
      b.s.owner.Exec(S("UPDATE ksz.zalohy SET suma_cerp = 1"));
    QTemporaryDir dir;
    const QString sSubor = dir.filePath(S("doklad.xml"));
    ZapisSubor(sSubor, p.aSubor);
    const QString sStav = b.Stav();
    b.Import(p.nDruh, sSubor);
    EXPECT_TRUE(b.Spravy().contains(p.sSprava)) << b.Spravy().join(u'\n').toStdString();
    EXPECT_EQ(b.Stav(), sStav);
  }
}

// The firm's numbers are written as the firm keeps them, but for the advance
// invoices, whose file has them without blanks; a file without documents imports
// nothing and says so: its import did not succeed.
TEST(UCT_VymenaDokladov, TheFirmBlockAndAnEmptyFile) {
  TVymenaKlient b(S("P0100"), S("123 456 78"));
  EXPECT_TRUE(TUCT_VymenaDokladov::Export(TDruh::ZalohoveFaktury, {}).contains("    <ICO>12345678</ICO>\r\n"));
  const QByteArray aPrazdny = TUCT_VymenaDokladov::Export(TDruh::Faktury, {});
  EXPECT_EQ(aPrazdny, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KOLMARX>\r\n  <FIRMA>\r\n"
                                 "    <ICO>123 456 78</ICO>\r\n    <DIC>2020123456</DIC>\r\n"
                                 "    <ICDPH>SK2020123456</ICDPH>\r\n  </FIRMA>\r\n  <ODBERATELSKE_FAKTURY>\r\n"
                                 "  </ODBERATELSKE_FAKTURY>\r\n</KOLMARX>\r\n"));
  QTemporaryDir dir;
  const QString sSubor = dir.filePath(S("prazdny.xml"));
  ZapisSubor(sSubor, aPrazdny);
  TUCT_VymenaDokladov::Import(TDruh::Faktury, sSubor, TVymenaKlient::nZlozkaFaktur);
  EXPECT_EQ(b.Spravy().mid(b.Spravy().size() - 2),
            (QStringList{S("Súbor \"") + sSubor + S("\" neobsahuje žiadne odberateľské faktúry na import !"),
                         S("Import odberateľských faktúr nebol úspešný !")}));
  EXPECT_EQ(b.Text(S("SELECT count(*) FROM ksz.pohladavky_hlavicka")), S("0"));
}

// The import says it succeeded only when a document came in. A file of each kind
// whose every document is refused ends as not imported, under the refusals; one
// document taken among refused ones ends as imported.
TEST(UCT_VymenaDokladov, SuccessOnlyWhenADocumentCameIn) {
  struct TPripad {
    TDruh nDruh;
    const char *sVzor, *sJednotne, *sMnozne;
    const char* sInyRok; // the refusal of a document of another year
  };
  for (const TPripad& p :
       {TPripad{TDruh::ZalohoveFaktury, "zalfak.xml", "zálohovej faktúry", "zálohových faktúr",
                "Dátum prípadu faktúry je z roku 2025, pričom aktuálny účtovný rok je 2026 !"},
        TPripad{TDruh::DanoveDoklady, "dandokl.xml", "daňového dokladu", "daňových dokladov",
                "Dátum prípadu daňového dokladu je z roku 2025, pričom aktuálny účtovný rok je 2026 !"},
        TPripad{TDruh::Faktury, "odbfak.xml", "odberateľskej faktúry", "odberateľských faktúr",
                "Dátum prípadu odberateľskej faktúry je z roku 2025, pričom aktuálny účtovný rok je 2026 !"}}) {
    SCOPED_TRACE(p.sVzor);
    TCiel b;
    QTemporaryDir dir;
    const QString sSubor = dir.filePath(S("odmietnute.xml"));
    ZapisSubor(sSubor, SDokladmi(
                           CitajSubor(Vzor(p.sVzor)),
                           [](const QByteArray& h, int k) {
                             return QByteArray(h)
                                 .replace("<REFER>", "<REFER>X" + QByteArray::number(k))
                                 .replace("<D_VYHOTOVENIA>2026-", "<D_VYHOTOVENIA>2025-");
                           },
                           2));
    const QString sStav = b.Stav();
    b.Import(p.nDruh, sSubor);
    const QStringList a = b.Spravy();
    EXPECT_EQ(a.count(S(p.sInyRok)), 2) << a.join(u'\n').toStdString();
    EXPECT_EQ(a.mid(a.size() - 3), (QStringList{S(p.sInyRok), S("Import ") + S(p.sJednotne) + S(" nebol úspešný !"),
                                                S("Import ") + S(p.sMnozne) + S(" nebol úspešný !")}));
    EXPECT_FALSE(a.join(u'\n').contains(S("bol úspešne vykonaný"))) << a.join(u'\n').toStdString();
    EXPECT_EQ(b.Stav(), sStav);
  }

  // The advance invoice once more, refused as imported, beside one that comes in.
  TCiel b;
  b.Import(TDruh::ZalohoveFaktury, Vzor("zalfak.xml"));
  QTemporaryDir dir;
  const QString sSubor = dir.filePath(S("jeden.xml"));
  ZapisSubor(sSubor, SDokladmi(
                         CitajSubor(Vzor("zalfak.xml")),
                         [](const QByteArray& h, int k) {
                           return k == 1 ? h : QByteArray(h).replace("<REFER>ZF1</REFER>", "<REFER>ZF2</REFER>");
                         },
                         2));
  b.Import(TDruh::ZalohoveFaktury, sSubor);
  EXPECT_TRUE(b.Spravy().contains(
      S("Faktúra č. \"ZF1\" už bola naimportovaná, číslo faktúry po importe je \"ZF000001\" !")));
  EXPECT_EQ(b.Spravy().last(), S("Import zálohových faktúr zo súboru \"") + sSubor + S("\" bol úspešne vykonaný !"));
  EXPECT_EQ(b.Text(S("SELECT string_agg(externe_id, ',' ORDER BY externe_id) FROM ksz.pohladavky_hlavicka")),
            S("ZF1,ZF2"));
}

// A value of the file that a message quotes is cut to its first 60 characters and
// marked "…" where it is longer, so that a damaged file cannot fill the function log
// with it; a value of 60 characters is quoted whole.
TEST(UCT_VymenaDokladov, AMessageQuotesALongValueCut) {
  const QString s60 = QString(59, u'7') + u'x', s61 = QString(60, u'7') + u'x';
  const QString sDlhy = QString(59, u'A') + S("Žluťoučký kôň") + QString(200, u'B'), sCitat = QString(59, u'A') + S("Ž…");
  const QByteArray aZalohove = CitajSubor(Vzor("zalfak.xml")), aFaktury = CitajSubor(Vzor("odbfak.xml"));
  struct TPripad {
    const char* sNazov;
    TDruh nDruh;
    const QByteArray* pVzor;
    const char *sElement, *sStara; // the element whose value sStara the file gets as sHodnota
    QString sHodnota;
    QStringList aSpravy;
  };
  for (const TPripad& p : {
           TPripad{"an amount of 60 characters", TDruh::ZalohoveFaktury, &aZalohove, "FAKT_SUMA", "1000.00", s60,
                   {S("Hodnota \"") + s60 + S("\" prvku FAKT_SUMA nie je platná suma !")}},
           TPripad{"an amount of 61 characters", TDruh::ZalohoveFaktury, &aZalohove, "FAKT_SUMA", "1000.00", s61,
                   {S("Hodnota \"") + s61.left(60) + S("…\" prvku FAKT_SUMA nie je platná suma !")}},
           TPripad{"a date", TDruh::ZalohoveFaktury, &aZalohove, "D_SPLATNOSTI", "2026-06-24", sDlhy,
                   {S("Hodnota \"") + sCitat + S("\" prvku D_SPLATNOSTI nie je dátum v tvare rrrr-mm-dd !")}},
           TPripad{"the document's number, too long for its column", TDruh::ZalohoveFaktury, &aZalohove, "REFER", "ZF1",
                   sDlhy,
                   {S("Import zálohovej faktúry č. \"") + sCitat + S("\" ..."),
                    S("Externé ID \"") + sCitat + S("\" je dlhšie ako 30 znakov !")}},
           TPripad{"the partner's code, too long for its column", TDruh::ZalohoveFaktury, &aZalohove, "REFER", "P0001",
                   sDlhy,
                   {S("Chyba pri importe partnera, chybové hlásenie: Externé ID \"") + sCitat +
                    S("\" je dlhšie ako 30 znakov !")}},
           TPripad{"a VAT code", TDruh::Faktury, &aFaktury, "SADZBA_REFER", "920", sDlhy,
                   {S("Kód DPH \"") + sCitat + S("\" nebolo možné nájsť v cieľovej databáze !")}},
       }) {
    SCOPED_TRACE(p.sNazov);
    TCiel b;
    QTemporaryDir dir;
    const QString sSubor = dir.filePath(S("dlhy.xml"));
    const QByteArray sZac = QByteArray("<") + p.sElement + ">", sKon = QByteArray("</") + p.sElement + ">";
    ASSERT_TRUE(p.pVzor->contains(sZac + p.sStara + sKon));
    ZapisSubor(sSubor, QByteArray(*p.pVzor).replace(sZac + p.sStara + sKon, sZac + p.sHodnota.toUtf8() + sKon));
    const QString sStav = b.Stav();
    b.Import(p.nDruh, sSubor);
    const QStringList aSpravy = b.Spravy();
    for (const QString& sSprava : p.aSpravy)
      EXPECT_TRUE(aSpravy.contains(sSprava)) << aSpravy.join(u'\n').toStdString();
    if (p.sHodnota.size() > 60) {
      EXPECT_FALSE(aSpravy.join(u'\n').contains(p.sHodnota.left(61)));
    }
    EXPECT_EQ(b.Stav(), sStav);
  }
}
