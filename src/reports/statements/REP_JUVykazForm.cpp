#include "reports/statements/REP_JUVykazForm.h"

#include "accounting/rules/UCT_StavJU.h"
#include "accounting/rules/UCT_Upozornenia.h"
#include "reports/statements/REP_JUVykazyXml.h"
#include "reports/statements/REP_VykazForm.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The first date served by the financial statements; the two separate statements serve the dates
// before it.
const QDate dPrechod(2014, 12, 31);
const QString sChyba = QStringLiteral("Chyba pri vytváraní zostavy !");

// The lines the books do not hold, and line 2, with their labels.
const std::pair<int, const char*> aRucne[] = {{1, "Dlhodobý nehmotný majetok (r.01)"},
                                              {2, "Dlhodobý hmotný majetok (r.02)"},
                                              {3, "Dlhodobý finančný majetok (r.03)"},
                                              {12, "Ostatný krátkodobý fin. maj (r.12)"},
                                              {14, "Opr. pol. k majetku (aktívna)  (r.14)"},
                                              {16, "Rezervy  (r.16)"},
                                              {19, "Opr. pol. k majetku (pasívna)  (r.19)"}};

// Pole(2, false) gives "R02_Z" and Pole(12, true) gives "R12_K". The name ties together the field
// of tblParam, its editor and the later reads, so it is built only here.
QString Pole(int nRiadok, bool bKoniec) {
  return QStringLiteral("R%1_%2").arg(nRiadok, 2, 10, QLatin1Char('0')).arg(bKoniec ? QStringLiteral("K") : QStringLiteral("Z"));
}

QDateEdit* Datum(QWidget* pRodic, const char* sMeno) {
  auto* p = new QDateEdit(pRodic);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  p->setCalendarPopup(true);
  return p;
}

} // namespace

TREP_JUVykazForm::TREP_JUVykazForm(const TVykaz& vykaz) : v(vykaz) {
  setWindowTitle(QString::fromUtf8(v.sNazov));
  // The line fields exist only with bMajetok. FInit and Vypocet touch them under the same flag,
  // and the date's signal is connected under it too.
  if (v.bMajetok)
    for (const auto& [nRiadok, sPopis] : aRucne)
      for (bool bKoniec : {false, true})
        tblParam.AddField(Pole(nRiadok, bKoniec), TFieldType::Currency);
  auto* g = new QGridLayout(PanelClient);
  int r = 0;
  lblNeprevzate = new QLabel(PanelClient);
  lblNeprevzate->setObjectName(QStringLiteral("lblNeprevzate"));
  lblNeprevzate->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  g->addWidget(lblNeprevzate, r++, 0, 1, 3);
  auto* pDruh = new QGroupBox(v.bMajetok && !v.bPrijmy ? QStringLiteral("Účt. závierka") : QStringLiteral("Účtovná závierka"),
                              PanelClient);
  auto* pDruhLayout = new QVBoxLayout(pDruh);
  auto* pSkupina = new QButtonGroup(pDruh);
  // Pointers to the three members let one loop create the buttons, named rbtVykaz1 to rbtVykaz3 in
  // the order of the texts.
  QRadioButton** aRbt[] = {&rbtVykaz1, &rbtVykaz2, &rbtVykaz3};
  const char* aTexty[] = {"riadna", "mimoriadna", "priebežná"};
  for (int i = 0; i < 3; ++i) {
    *aRbt[i] = new QRadioButton(QString::fromUtf8(aTexty[i]), pDruh);
    (*aRbt[i])->setObjectName(QStringLiteral("rbtVykaz%1").arg(i + 1));
    pSkupina->addButton(*aRbt[i]);
    pDruhLayout->addWidget(*aRbt[i]);
  }
  rbtVykaz1->setChecked(true);
  g->addWidget(pDruh, r++, 0, 1, 2);
  edtZostavena = Datum(PanelClient, v.sZostavena);
  g->addWidget(new QLabel(QStringLiteral("Zostavená dňa"), PanelClient), r, 0);
  g->addWidget(edtZostavena, r++, 1);
  edtKuDnu = Datum(PanelClient, "edtKuDnu");
  g->addWidget(new QLabel(QStringLiteral("Ku dňu:"), PanelClient), r, 0);
  g->addWidget(edtKuDnu, r++, 1);
  edtNace = new QLineEdit(PanelClient);
  edtNace->setObjectName(QStringLiteral("edtNace"));
  g->addWidget(new QLabel(QStringLiteral("SK NACE"), PanelClient), r, 0);
  g->addWidget(edtNace, r++, 1);
  if (v.bMajetok) {
    auto* pRiadky = new QWidget(PanelClient);
    pRiadky->setObjectName(QStringLiteral("pnlRiadky"));
    // The column heads above the editors, which the lines' layout puts in columns 1 and 3.
    auto* pStlpce = new QGridLayout(pRiadky);
    pStlpce->addWidget(new QLabel(QStringLiteral("Na začiatku obd."), pRiadky), 0, 1);
    pStlpce->addWidget(new QLabel(QStringLiteral("Na konci obd."), pRiadky), 0, 3);
    TSYS_FormLayout l(pRiadky, tblParam);
    for (const auto& [nRiadok, sPopis] : aRucne) {
      TItem z = Calc(Pole(nRiadok, false)), k = Calc(Pole(nRiadok, true));
      if (nRiadok == 2)
        z.ReadOnly(), k.ReadOnly();
      l.Row(sPopis, z, "", k);
    }
    g->addWidget(pRiadky, r++, 0, 1, 3);
    // Connected only here, because the handler writes a field that the statement without assets
    // does not have.
    connect(edtKuDnu, &QDateEdit::dateChanged, this, [this] { edtKuDnuChange(); });
  }
  btnExport = ExportVykazu(*this, g, r++);
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  g->setRowStretch(r, 1);
}

bool TREP_JUVykazForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  edtZostavena->setDate(QDate::currentDate());
  {
    // The signal is held back so that edtKuDnuChange does not run before the record is prepared.
    // FInit calls it by hand at the end, which also covers a date that did not change and would
    // send no signal.
    const QSignalBlocker blokuj(edtKuDnu);
    edtKuDnu->setDate(SYS_Global->GetCurDate());
  }
  edtNace->setText(SYS_Global->GetUdajFirmy(QStringLiteral("SKNACE")));
  // Working years before 2013 start with the first choice, except in the financial statements,
  // which take the usual default in each year.
  cmbEDane->setCurrentIndex(JeUctZav() || SYS_Global->sRok.toInt() >= 2013 ? nEDanePredvolba : 0);
  lblNeprevzate->setText(GetTextNerozuctovane(QString()));
  if (v.bMajetok) {
    try {
      tblParam.Edit();
      // The sum without GROUP BY returns one row even when the year has no opening balances, and
      // coalesce makes it 0, so reading row 0 is valid.
      tblParam.FieldByName(Pole(2, false))
          .SetAsCurrency(SYS_ConnectionForm->SQLConnect
                             .Exec(QStringLiteral("SELECT coalesce(sum(zp_ps), 0) FROM ksz.ju_pocstav WHERE rok = :rok"),
                                   {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}})
                             .AsCurrency(0, 0));
    } catch (...) {
      SYS_Error->SetFail(FailText(sChyba, ExceptionText(std::current_exception())));
      return false;
    }
    edtKuDnuChange();
  }
  return true;
}

void TREP_JUVykazForm::edtKuDnuChange() {
  Currency n;
  if (!GetHodnotaDM(edtKuDnu->date(), n))
    return;
  // Vypocet posts the record, so a date changed after a print or an export finds it out of edit
  // state.
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(Pole(2, true)).SetAsCurrency(n);
}

// On 30.12.2014 the separate statements are served and the financial statements refused; on
// 31.12.2014 it is the other way round. bTlac only chooses the wording for the financial
// statements.
QString TREP_JUVykazForm::Nepovoleny(bool bTlac) const {
  const QDate d = edtKuDnu->date();
  if (JeUctZav())
    return d >= dPrechod ? QString()
           : bTlac       ? QStringLiteral("Zostavu je povolené vytlačiť len od dátumu 31.12.2014 !")
                         : QStringLiteral("Zostavu je povolené vyexportovať len od dátumu 31.12.2014 !");
  return d < dPrechod ? QString()
                      : QStringLiteral("Od dátumu 31.12.2014 používajte prosím zostavu \"Účtovná závierka v JÚ\" !");
}

bool TREP_JUVykazForm::Vypocet(bool bTlac) {
  const TSYS_WaitCursor kurzor;
  // All three arrays start afresh, so after a failure the template cannot show lines left from an
  // earlier run.
  nRiadky = nRiadky_Z = nRiadky_K = aCurrency(100);
  try {
    const QDate d = edtKuDnu->date();
    // Chooses the line layout of PrijmyVydavkyJU: the financial statements take the newer one
    // whatever the year, the separate statement only from the working year 2013.
    const bool b2013 = JeUctZav() || SYS_Global->sRok.toInt() >= 2013;
    if (v.bPrijmy)
      nRiadky = PrijmyVydavkyJU(d, b2013);
    if (v.bMajetok) {
      // Typed values still in edit are posted before they are read below.
      if (tblParam.Editing())
        tblParam.Post();
      TRucneRiadky aTypovane;
      for (const auto& [nRiadok, sPopis] : aRucne)
        aTypovane.insert(nRiadok, {tblParam.FieldByName(Pole(nRiadok, false)).AsCurrency(),
                                   tblParam.FieldByName(Pole(nRiadok, true)).AsCurrency()});
      MajetokZavazkyJU(d, aTypovane, nRiadky_Z, nRiadky_K);
    }
    // The export stays inside the try block, so an exception while writing the file is reported
    // like one from the computation, and Vypocet returns false.
    if (!bTlac)
      Export();
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChyba, ExceptionText(std::current_exception())));
    return false;
  }
}

void TREP_JUVykazForm::Export() {
  TREP_JUHlavicka h;
  // The code comes from the dialog, where the user may have changed the firm's value; CitajFirmu
  // does not set sNace and so leaves it alone.
  h.firma.sNace = edtNace->text();
  h.firma.CitajFirmu();
  h.nRok = SYS_Global->sRok.toInt();
  h.dKuDnu = edtKuDnu->date();
  h.dZostavena = edtZostavena->date();
  // 0 is "riadna", 1 "mimoriadna" and 2 "priebežná"; with neither of the last two checked the
  // result is 0.
  h.nDruh = rbtVykaz2->isChecked() ? 1 : rbtVykaz3->isChecked() ? 2 : 0;
  const QString sRok = h.nRok >= 2013 ? QStringLiteral("13") : QStringLiteral("12");
  QStringList aRiadky;
  QString sKod, sSlovo;
  // Tested first, because bPrijmy is true for the financial statements as well and the next branch
  // would take them.
  if (JeUctZav()) {
    aRiadky = XmlUzfo(h, nRiadky, nRiadky_Z, nRiadky_K);
    sKod = QStringLiteral("UZFOv14"), sSlovo = QStringLiteral("uctovna_zavierka_ju");
  } else if (v.bPrijmy) {
    aRiadky = XmlUvfo1(h, nRiadky, h.nRok >= 2013);
    sKod = QStringLiteral("UVFO1-") + sRok, sSlovo = QStringLiteral("uvfo1");
  } else {
    aRiadky = XmlUvfo2(h, nRiadky_Z, nRiadky_K);
    sKod = QStringLiteral("UVFO2-") + sRok, sSlovo = QStringLiteral("uvfo2");
  }
  QString sSubor = XmlExportSubor(sSlovo, QDate::currentDate());
  ExportXml(sSubor, aRiadky, sKod, EDaneMode());
}

void TREP_JUVykazForm::btnExportClick() {
  const QString sNepovoleny = Nepovoleny(false);
  if (!sNepovoleny.isEmpty()) {
    SYS_Error->SetFail(sNepovoleny);
    return;
  }
  // The result is not needed here, since Vypocet reports its own failure.
  Vypocet(false);
}

bool TREP_JUVykazForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  const QString sNepovoleny = Nepovoleny(true);
  if (!sNepovoleny.isEmpty()) {
    // A refused date is reported, but the run still ends with true; false is returned only when
    // the base class refuses.
    SYS_Error->SetFail(FailText(sChyba, sNepovoleny));
    return true;
  }
  SYS_Error->SetWarning(QStringLiteral("Pre tlač originálneho výkazu %1 používajte prosím tlačítko \"Export...\" a "
                                       "program \"eDane\" ...")
                            .arg(QString::fromUtf8(v.sTlac)));
  // A failed computation is reported; the template shows what was computed before it.
  Vypocet(true);
  // The first callback opens the year's opening balances as the data set "PocStav"; the second
  // passes the computed lines as variables.
  ZobrazZostavu(
      QString::fromLatin1(v.sSablona), QStringLiteral("PocStav"),
      [] {
        auto q = CreateQuery();
        q->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.ju_pocstav WHERE rok = :rok")};
        q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
        q->Open();
        return q;
      },
      [this](TSYS_Report& report, TSYS_DataSet&) {
        // Income and expenses fill R1 to R12, where 12 is the last line of the newer layout.
        // Assets and liabilities fill R1_Z to R21_Z and R1_K to R21_K, so the financial statements
        // can use both sets in one template without a clash of names.
        for (int i = 1; i <= 21; ++i) {
          if (v.bPrijmy && i <= 12)
            report.SetVariable(QStringLiteral("R%1").arg(i), QVariant::fromValue(nRiadky[i]));
          if (v.bMajetok) {
            report.SetVariable(QStringLiteral("R%1_Z").arg(i), QVariant::fromValue(nRiadky_Z[i]));
            report.SetVariable(QStringLiteral("R%1_K").arg(i), QVariant::fromValue(nRiadky_K[i]));
          }
        }
        report.SetVariable(QStringLiteral("OBDOBIE"), QStringLiteral("za rok ") + SYS_Global->sRok);
      });
  return true;
}
