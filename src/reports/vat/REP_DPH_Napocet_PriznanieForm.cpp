/*
 * Builds the dialog of the VAT return from 2016 on and turns the marked working-papers record into
 * a filled PDF print or an e-filing XML. FInit comes first: it reads the record's period into
 * nObdobieMesiac and nObdobieStvrtrok, which btnExportClick later uses to choose the form. The
 * launcher's FRun and the export button both end in a CreatePriznanie method, which differs by
 * form description and writer. Each of these runs Vypocet, which fills a line dialog from the
 * database, lets the user correct it and returns the collected return, or nothing on cancel.
 */
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"

#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_Priznanie2021.h"
#include "reports/vat/REP_DPH_Priznanie2025.h"
#include "reports/vat/REP_DPH_PriznanieFdf.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Text that is no number gives 0, which FInit then refuses as a year before 2016.
int Rok() { return SYS_Global->sRok.toInt(); }

// Shared by the title, when the dialog opens without a record, and by the failure told when an
// output is asked for.
const char* const sBezZaznamu = "Nie je označený záznam podkladov pre DPH !";

} // namespace

TREP_DPH_Napocet_PriznanieForm::TREP_DPH_Napocet_PriznanieForm() {
  setObjectName(QStringLiteral("REP_DPH_Napocet_PriznanieForm"));
  setWindowTitle(S("Priznanie DPH (od 1.1.2016)"));
  PanelClient->setMinimumSize(726, 301);
  auto* pHlavny = new QVBoxLayout(PanelClient);
  lblTitle = new QLabel(PanelClient);
  lblTitle->setObjectName(S("lblTitle"));
  QFont font = lblTitle->font();
  font.setBold(true);
  lblTitle->setFont(font);
  pHlavny->addWidget(lblTitle);
  auto* pRiadky = new QHBoxLayout;
  pHlavny->addLayout(pRiadky);
  auto* g = new QGridLayout;
  pRiadky->addLayout(g, 1);
  int r = 0;
  // Puts a label and its editor on one grid row. The counter r is captured by reference and moves
  // on with the editor, so the label has to be placed first. Widgets added outside this helper
  // must advance r themselves, or the next row would cover them.
  const auto riadok = [&](const char* sPopis, QWidget* p) {
    auto* pPopis = new QLabel(S(sPopis), PanelClient);
    // The phone's long label takes two lines.
    pPopis->setWordWrap(true);
    g->addWidget(pPopis, r, 0);
    g->addWidget(p, r++, 1);
  };
  g->setColumnStretch(1, 1);
  g->setColumnMinimumWidth(0, 175);
  edtDPH_Urad = CreateTextEdit(PanelClient, "edtDPH_Urad");
  riadok("Daňový úrad", edtDPH_Urad);
  edtDPH_Osoba = CreateTextEdit(PanelClient, "edtDPH_Osoba");
  riadok("Meno a priez. opr. osoby", edtDPH_Osoba);
  chkDPH_Narok = CreateCheckBox(PanelClient, "chkDPH_Narok", S("nevznikla daňová povinnosť ani nárok"));
  // The text belongs to the box itself, so it spans both columns.
  g->addWidget(chkDPH_Narok, r++, 0, 1, 2);
  chkDPH_Platitel = new QComboBox(PanelClient);
  chkDPH_Platitel->setObjectName(S("chkDPH_Platitel"));
  // The position of an item is what reaches the return: Vypocet stores currentIndex() as
  // nPlatitel, 0 for the first and 5 for the last. Reordering the items or inserting one would
  // change the meaning of that number for the writers.
  chkDPH_Platitel->addItems({S("Platiteľ dane z pridanej hodnoty (ďalej len \"daň\")"),
                             S("Iná osoba registrovaná pre daň"),
                             S("Osoba povinná podať daňové priznanie podľa § 78 ods. 3, 4 a 9 zákona"),
                             S("Zdaniteľná osoba podľa § 3 ods. 5 zákona uplatňujúca odpočítanie dane"),
                             S("Daňový zástupca podľa § 69a zákona"), S("Daňový zástupca podľa § 69aa zákona")});
  riadok("Platiteľ dane", chkDPH_Platitel);
  edtDPH_Zost = CreateDateEdit(PanelClient, "edtDPH_Zost");
  riadok("Zostavená dňa", edtDPH_Zost);
  edtTelefon = CreateTextEdit(PanelClient, "edtTelefon");
  riadok("Číslo telefónu a email oprávnenej osoby", edtTelefon);
  edtEMail = CreateTextEdit(PanelClient, "edtEMail");
  // It has no label of its own, because the label of the phone row above names both fields.
  g->addWidget(edtEMail, r++, 1);
  edtDPH_Dod = CreateDateEdit(PanelClient, "edtDPH_Dod");
  riadok("Dátum dod. prizn.", edtDPH_Dod);
  chkBez = CreateCheckBox(PanelClient, "chkBez", S("bez konverzie názvu fimy na veľké písmená"));
  g->addWidget(chkBez, r++, 0, 1, 2);

  auto* pExport = new QGroupBox(PanelClient);
  auto* pExportL = new QVBoxLayout(pExport);
  pExportL->addWidget(new QLabel(S("Elektronický XML\nformát výkazu,\nposielanie cez eDane / portál FSSR"), pExport));
  btnExport = new QPushButton(S("Export ..."), pExport);
  btnExport->setObjectName(S("btnExport"));
  btnExport->setFont(font);
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  pExportL->addWidget(btnExport);
  pExportL->addWidget(CreateEDane(pExport));
  pExportL->addStretch();
  pRiadky->addWidget(pExport, 0, Qt::AlignTop);
  pHlavny->addStretch();
  edtDPH_Urad->setFocus();
}

// The base decides first whether there are margins at all; then both are set to 1, while
// nbFixOkraj stays as the base left it.
bool TREP_DPH_Napocet_PriznanieForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(1);
  npVlavo = Currency(1);
  return true;
}

// Refuses years before 2016, then resets the inputs. A missing record is no failure here: the
// dialog still opens with the message as its title, and the check is repeated by OznacenyZaznam
// before an output.
bool TREP_DPH_Napocet_PriznanieForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (Rok() < 2016) {
    SYS_Error->SetFail(S("Do 31.12.2015 používajte prosím zostavu \"Evidencia DPH\" -> "
                         "\"Priznanie DPH (do 31.12.2015)\" !"));
    return false;
  }
  // The official form filled, or without it the page of our own: every output.
  bVisibleAll = true;
  // The dialog may hold choices of an earlier run, so kind, marks and dates return to their
  // defaults. The authorised person, phone and e-mail are not touched here.
  chkDPH_Platitel->setCurrentIndex(0);
  chkDPH_Narok->setChecked(false);
  edtDPH_Zost->setDate(TSYS_Hodiny::Dnes());
  edtDPH_Dod->setDate(TSYS_Hodiny::Dnes());
  chkBez->setChecked(false);
  edtDPH_Urad->setText(SYS_Global->GetUdajFirmy(S("danovy_urad")));
  if (nSubjektAkt < 1) {
    lblTitle->setText(S(sBezZaznamu));
    return true;
  }
  lblTitle->setText(GetNazovSubjektu(nSubjektAkt));
  // These two serve the choice of the form in btnExportClick; Vypocet reads the period again from
  // the record for the return itself.
  nObdobieStvrtrok = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, S("obdobie_stvrtrok")));
  nObdobieMesiac = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, S("obdobie_mesiac")));
  return true;
}

// Together with the lower limit in FInit this leaves 2016 and 2017.
bool TREP_DPH_Napocet_PriznanieForm::FCreateFDF() { return Rok() < 2018; }

// Record numbers start at 1, so a smaller nSubjektAkt means that nothing is marked.
bool TREP_DPH_Napocet_PriznanieForm::OznacenyZaznam() {
  if (nSubjektAkt >= 1)
    return true;
  SYS_Error->SetFail(S(sBezZaznamu));
  return false;
}

// The year is tested before the record, so from 2018 on the user is sent to the export even when
// no record is marked. For 2016 and 2017 the 2016 writer runs with bExport false, which means
// print.
bool TREP_DPH_Napocet_PriznanieForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (Rok() > 2017)
    SYS_Error->SetFail(S("Tlač výkazu do PDF od roku 2018 nie je podporovaná, na vytvorenie elektronického formátu "
                         "a na následnú tlač výkazu prosím používajte program eDane (tlačítko \"Export...\") !"));
  else if (OznacenyZaznam())
    CreatePriznanie2016(false);
  return true;
}

// The limits are tested from the newest down, so each test needs just its lower bound. In 2025 the
// form changes in the middle of the year: month 6 or quarter 2 gives "DPHv21", month 7 or quarter
// 3 gives "DPHv25". The unused one of the two is 0 and cannot meet its limit.
QString TREP_DPH_Napocet_PriznanieForm::Formular(int nRok, int nMesiac, int nStvrtrok) {
  if (nRok >= 2026 || (nRok >= 2025 && (nMesiac >= 7 || nStvrtrok >= 3)))
    return S("DPHv25");
  if (nRok >= 2021)
    return S("DPHv21");
  if (nRok == 2020)
    return S("DPHv20");
  if (nRok >= 2018)
    return S("DPHv18");
  return S("DPH-12");
}

// The last branch takes whatever the others did not name, today "DPHv25". A new code in Formular
// needs its own branch here, or it would be written by the 2025 writer.
void TREP_DPH_Napocet_PriznanieForm::btnExportClick() {
  if (!OznacenyZaznam())
    return;
  const QString sKod = Formular(Rok(), nObdobieMesiac, nObdobieStvrtrok);
  if (sKod == QLatin1String("DPH-12"))
    CreatePriznanie2016(true);
  else if (sKod == QLatin1String("DPHv18"))
    CreatePriznanie2018(true);
  else if (sKod == QLatin1String("DPHv20"))
    CreatePriznanie2020(true);
  else if (sKod == QLatin1String("DPHv21"))
    CreatePriznanie2021(true);
  else
    CreatePriznanie2025(true);
}

void TREP_DPH_Napocet_PriznanieForm::Priechod(TREP_DPH_PriznanieVST& d, const TREP_DPH_Forma& forma, int nPodklady,
                                              bool bPrvy) {
  // The name comes from the form's fixed description, never from outside input.
  auto q = CreateQuery();
  // SQL cannot bind a function's name as a parameter, so it is joined into the text, while the
  // record number is bound.
  q->SQL = QStringList{S("SELECT * FROM ") + forma.sProcedura + S("(:cislo_subjektu)")};
  q->SetParam(S("cislo_subjektu"), nPodklady);
  q->Open();
  forma.Priechod(d, *q, bPrvy);
}

// The line dialog lives just as long as this call, so its amounts are copied into p before it is
// destroyed. The year is set first because NacitajFirmu looks up the firm's row by it.
std::optional<TREP_DPH_Priznanie> TREP_DPH_Napocet_PriznanieForm::Vypocet(const TREP_DPH_Forma& forma) {
  TREP_DPH_Priznanie p;
  p.nRok = Rok();
  const std::unique_ptr<TREP_DPH_PriznanieVST> d = forma.fDialog();
  p.sDruh = GetTriedaVarS(nTriedaPodkladov, nSubjektAkt, S("druh_vykazu"));
  p.nMesiac = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, S("obdobie_mesiac")));
  p.nStvrtrok = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, S("obdobie_stvrtrok")));
  if (p.sDruh == QLatin1String("D")) {
    // The first pass computes the latest earlier papers of the period, so that the
    // difference line is the change against the last known return; without them
    // the marked papers, and the line stays 0 for the user.
    auto q = CreateQuery();
    q->SQL = QStringList{S("SELECT ksz.up_predosle_podklady_dph(:cislo_subjektu) AS predosle")};
    q->SetParam(S("cislo_subjektu"), nSubjektAkt);
    q->Open();
    const TSYS_Field& f = q->FieldByName(S("predosle"));
    // Both passes work on the same dialog object, the earlier papers before the marked ones. A
    // null answer means there are no earlier papers, and the marked record is then computed twice.
    Priechod(*d, forma, f.IsNull() ? nSubjektAkt : f.AsInteger(), true);
    Priechod(*d, forma, nSubjektAkt, false);
  } else {
    // Other kinds have nothing to compare with, so their single pass is also the first.
    Priechod(*d, forma, nSubjektAkt, true);
  }
  p.NacitajFirmu();
  // Only "&Ok" leads on to the files; Esc and the close box cancel quietly.
  if (d->exec() != QDialog::Accepted)
    return std::nullopt;
  // Read after the dialog was confirmed, so the user's corrections are included.
  p.NacitajRiadky(*d);
  p.sDanovyUrad = edtDPH_Urad->text();
  p.sOsoba = edtDPH_Osoba->text();
  p.sTelefonOsoby = edtTelefon->text();
  p.sEmailOsoby = edtEMail->text();
  p.bNarok = chkDPH_Narok->isChecked();
  p.nPlatitel = chkDPH_Platitel->currentIndex();
  p.dZostavena = edtDPH_Zost->date();
  p.dDodatocne = edtDPH_Dod->date();
  p.bBez = chkBez->isChecked();
  return p;
}

// The period and kind enter the file name, so a regular and a supplementary return of one month
// get different names, such as parts "2019M03_R" and "2019M03_D".
void TREP_DPH_Napocet_PriznanieForm::Export(const TREP_DPH_Priznanie& p, const QStringList& aRiadky,
                                            const QString& sKod) {
  QString sSubor = XmlExportSubor(S("dph"), TSYS_Hodiny::Dnes(), p.Obdobie());
  ExportXml(sSubor, aRiadky, sKod, EDaneMode());
}

TSYS_FormularStrana TREP_DPH_Napocet_PriznanieForm::Strana(const TREP_DPH_Priznanie& p) {
  TSYS_FormularStrana s;
  s.sNazov = S("Daňové priznanie k dani z pridanej hodnoty");
  // An empty second name would leave a space at the end, which trimmed() removes. The tax numbers
  // and address go in through one arg() call, so a percent sign inside them is not taken for a
  // placeholder. A month is shown as "03/2017", otherwise the quarter as "1. štvrťrok 2017".
  s.aHlavicka = {QStringList({p.sNazov, p.sNazov2}).join(u' ').trimmed(),
                 S("DIČ: %1   IČ DPH: %2   %3").arg(p.sDic, p.sIcDph, TSYS_FormularStrana::Adresa(p.sUlica, p.sCislo, p.sPsc, p.sObec)),
                 S("Obdobie: %1").arg(p.nMesiac > 0 ? S("%1/%2").arg(p.nMesiac, 2, 10, QLatin1Char('0')).arg(p.nRok)
                                                    : S("%1. štvrťrok %2").arg(p.nStvrtrok).arg(p.nRok))};
  s.aStlpce = {S("Suma")};
  // The map runs in the text order of its keys, which matches the line order because the numbers
  // have two digits. The leading letter is cut, so "R01" is printed as "01".
  for (auto it = p.aRiadky.begin(); it != p.aRiadky.end(); ++it)
    s.Riadok(it.key().mid(1), QString(), {FormatCurr(S("#,##0.00"), it.value())});
  return s;
}

// One computation serves both outputs; a cancelled dialog ends the work before a file is written.
void TREP_DPH_Napocet_PriznanieForm::CreatePriznanie2016(bool bExport) {
  Spracuj([&] {
    const std::optional<TREP_DPH_Priznanie> p = Vypocet(TREP_DPH_Forma::Forma2016());
    if (!p)
      return;
    if (bExport) {
      Export(*p, TREP_DPH_PriznanieXml::Riadky2016(*p), S("DPH-12"));
      return;
    }
    // The folder is joined without a separator, so sExePath has to end with one.
    const QString sVykaz = SYS_Global->sExePath + S("PDF/dph12_vyk.pdf"),
                  sPotvrdenie = SYS_Global->sExePath + S("PDF/dph12_pot.pdf");
    // Two forms are filled, the return and its confirmation, each given with the PDF its FDF
    // belongs to. The page from Strana goes along as the substitute.
    TlacFormulara({{FdfSubor(S("dph12_vyk_")), TREP_DPH_PriznanieFdf::Vykaz(*p, sVykaz), sVykaz},
                   {FdfSubor(S("dph12_pot_")), TREP_DPH_PriznanieFdf::Potvrdenie(*p, sPotvrdenie), sPotvrdenie}},
                  Strana(*p));
  });
}

// The computation and dialog are still those of the 2016 form; just the XML lines are of the 2018
// layout, and sKod tells the two years apart.
void TREP_DPH_Napocet_PriznanieForm::CreatePriznanie2018Az2020(bool bExport, const QString& sKod) {
  Spracuj([&] {
    const std::optional<TREP_DPH_Priznanie> p = Vypocet(TREP_DPH_Forma::Forma2016());
    if (p && bExport)
      Export(*p, TREP_DPH_PriznanieXml::Riadky2018(*p), sKod);
  });
}

void TREP_DPH_Napocet_PriznanieForm::CreatePriznanie2018(bool bExport) {
  CreatePriznanie2018Az2020(bExport, S("DPHv18"));
}

void TREP_DPH_Napocet_PriznanieForm::CreatePriznanie2020(bool bExport) {
  CreatePriznanie2018Az2020(bExport, S("DPHv20"));
}

// The description and the XML writer come from the same class because both rely on the line
// numbers of the 2021 form; they have to be changed together.
void TREP_DPH_Napocet_PriznanieForm::CreatePriznanie2021(bool bExport) {
  Spracuj([&] {
    const std::optional<TREP_DPH_Priznanie> p = Vypocet(TREP_DPH_Priznanie2021::Forma());
    if (p && bExport)
      Export(*p, TREP_DPH_Priznanie2021::Xml(*p), S("DPHv21"));
  });
}

// Pairs the 2025 description with the 2025 writer for the same reason.
void TREP_DPH_Napocet_PriznanieForm::CreatePriznanie2025(bool bExport) {
  Spracuj([&] {
    const std::optional<TREP_DPH_Priznanie> p = Vypocet(TREP_DPH_Priznanie2025::Forma());
    if (p && bExport)
      Export(*p, TREP_DPH_Priznanie2025::Xml(*p), S("DPHv25"));
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DPH_Napocet_PriznanieForm);
