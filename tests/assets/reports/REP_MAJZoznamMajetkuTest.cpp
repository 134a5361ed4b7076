#include "assets/KartyKlient.h"
#include "assets/reports/REP_MAJInventuraForm.h"
#include "assets/reports/REP_MAJKPForm.h"
#include "assets/reports/REP_MAJSumarOdbForm.h"
#include "assets/reports/REP_MAJVyrForm.h"
#include "assets/reports/REP_MAJZarForm.h"
#include "assets/TlacZostavy.h"

#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/RiadkyDat.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// June 2025 of a double-entry client, April and May closed: DM0300 in use since
// 10 June 2025 with its acquisition record of 10 000.00, DM0301 retired on 20 May
// 2025 with 250.00 depreciated this year, DM0302 retired in 2024; April's archive
// holds DM0300 and DM0301, the latter not yet retired.
struct TZoznamy : TKarty {
  TZoznamy() {
    Prepinace("6", "N", "N");
    nVyradenie = Pohyb("08", "08", "03");
    const auto Nova = [this](const char* sRefer, const char* sZar, const char* sVyr, const char* sOd11) {
      return TMajetokKlient::Karta(
          S(sRefer), 2024,
          {{S("odbor"), QString::number(nOdbor)}, {S("poh_zar"), QString::number(nObstaranie)},
           {S("datum_zar"), S(sZar)}, {S("u_sposob"), S("'S'")}, {S("u_vst_cena"), S("10000")},
           {S("u_opravky"), S("1000")}, {S("u_zost_cena"), S("9000")}, {S("u_od11"), S(sOd11)},
           {S("datum_vyr"), S(sVyr)}, {S("poh_vyr"), S(sVyr) == S("NULL") ? S("NULL") : QString::number(nVyradenie)}});
    };
    nKarta = Nova("DM0300", "DATE '2025-06-10'", "NULL", "100");
    nVyradena = Nova("DM0301", "DATE '2024-02-01'", "DATE '2025-05-20'", "250");
    Nova("DM0302", "DATE '2023-02-01'", "DATE '2024-05-20'", "50");
    // An archive copy's register row bears the card's code, as the closing writes it.
    for (const auto& [nK, sRefer] : {std::pair{nKarta, "DM0300"}, {nVyradena, "DM0301"}}) {
      const int n = Zaznam(509, S(sRefer));
      s.owner.Exec(S("INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac, odbor, datum_zar, "
                     "u_vst_cena, u_opravky, u_zost_cena, u_od11) VALUES (:a, :k, 2025, 4, :o, DATE '2024-02-01', 10000, "
                     "900, 9100, 80)"),
                   {{S("a"), n}, {S("k"), nK}, {S("o"), nOdbor}});
    }
    const int nZaznam = Zaznam(506, S("UD1"));
    s.owner.Exec(S("INSERT INTO ksz.maj_uctovne_doklady (cislo_subjektu, karta, polozka, mesiac, datum, maj_pohyb, hodnota, "
                   "maj_odbor, stav) VALUES (:c, :k, 1, 6, DATE '2025-06-10', :p, 10000, :o, 'Z')"),
                 {{S("c"), nZaznam}, {S("k"), nKarta}, {S("p"), nObstaranie}, {S("o"), nOdbor}});
  }
  int nVyradenie = 0, nKarta = 0, nVyradena = 0;
};

// The dialog made and initialised; bArchiv chooses April's archive, bRok the year's
// check box.
template <class T>
std::unique_ptr<T> Dialog(bool bArchiv, bool bRok = false) {
  auto f = std::make_unique<T>();
  f->FormCreate();
  EXPECT_TRUE(f->FInit(508, 508));
  if (bArchiv) {
    f->rbtArch->setChecked(true);
    f->cmbMes->setCurrentIndex(3);
  }
  if (f->chkCelyRok)
    f->chkCelyRok->setChecked(bRok);
  return f;
}

template <class T>
QStringList Riadky(const QStringList& aStlpce, bool bArchiv, bool bRok = false) {
  return RiadkyDat(*Dialog<T>(bArchiv, bRok)->Data(), aStlpce);
}

} // namespace

// In the current state the card retired this year is in none of the three lists of
// the cards in use, and its accounting depreciation since 1 January is the summary's
// SUMAVYR; from April's archive, before its retirement, it is in all three.
TEST(REP_MAJZoznamMajetku, CurrentStateAndArchive) {
  TZoznamy t;
  EXPECT_EQ(Riadky<TREP_MAJInventuraForm>({S("refer"), S("u_zost_cena"), S("ucet_refer")}, false),
            QStringList(S("DM0300|9000|551100")));
  EXPECT_EQ(Riadky<TREP_MAJKPForm>({S("refer")}, false), QStringList(S("DM0300")));
  EXPECT_EQ(Riadky<TREP_MAJSumarOdbForm>({S("odbor_refer"), S("pocet"), S("u_od11"), S("ucet_md"), S("ucet_dal")}, false),
            QStringList(S("01|1|100|551100|")));
  EXPECT_EQ(Dialog<TREP_MAJSumarOdbForm>(false)->SumaVyradenych(), Currency(250));

  EXPECT_EQ(Riadky<TREP_MAJInventuraForm>({S("refer"), S("u_zost_cena")}, true),
            QStringList({S("DM0300|9100"), S("DM0301|9100")}));
  EXPECT_EQ(Riadky<TREP_MAJKPForm>({S("refer")}, true), QStringList({S("DM0300"), S("DM0301")}));
  EXPECT_EQ(Riadky<TREP_MAJSumarOdbForm>({S("pocet"), S("u_od11")}, true), QStringList(S("2|160")));
  EXPECT_EQ(Dialog<TREP_MAJSumarOdbForm>(true)->SumaVyradenych(), Currency());
  EXPECT_EQ(Dialog<TREP_MAJInventuraForm>(true)->Obdobie(), S("ku dňu účtovnej uzávierky: 30.04.2025"));
  EXPECT_EQ(Dialog<TREP_MAJKPForm>(true)->Obdobie(), S("apríl 2025 (uzavretý)"));
  EXPECT_EQ(Dialog<TREP_MAJKPForm>(false)->Obdobie(), S("jún 2025"));

  auto f = Dialog<TREP_MAJSumarOdbForm>(false);
  const QString sText = TlacZostavyDoPdf(*f, t.s, "maj_sumarodb", "kolmarx-sumarodb.pdf");
  for (const char* s : {"Sumár podľa odborov", "jún 2025", "551100", "9 000,00", "Odpis od 1.1. vyradeného majetku: 250,00"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
}

// The protocols list the month's retirements or acquisitions, or the year's with the
// check box, whose period then ends with " - od 1.1.".
TEST(REP_MAJZoznamMajetku, Protocols) {
  TZoznamy t;
  EXPECT_EQ(Riadky<TREP_MAJVyrForm>({S("refer")}, false), QStringList());
  EXPECT_EQ(Riadky<TREP_MAJVyrForm>({S("refer"), S("datum_vyr"), S("poh_vyr_refer"), S("odbor_nazov")}, false, true),
            QStringList(S("DM0301|20.05.2025|08|")));
  EXPECT_EQ(Dialog<TREP_MAJVyrForm>(false, true)->Obdobie(), S("jún 2025 - od 1.1."));
  EXPECT_EQ(Riadky<TREP_MAJZarForm>({S("refer"), S("datum_zar"), S("poh_zar_refer"), S("hodnota")}, false),
            QStringList(S("DM0300|10.06.2025|02|10000")));
  // The kind of code "01" is no acquisition of the protocol.
  t.s.owner.Exec(S("UPDATE ksz.subjekty SET refer = '01' WHERE cislo_subjektu = :p"), {{S("p"), t.nObstaranie}});
  EXPECT_EQ(Riadky<TREP_MAJZarForm>({S("refer")}, false, true), QStringList());
}
