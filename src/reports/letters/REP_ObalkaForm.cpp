/*
 * Prints addresses on envelopes and exports them for the postal sheet, from one of two sources:
 * the single row of tblParam, typed or looked up, or the rows QData selects for the marked
 * records. FInit picks the source by the number of records and bZoznam remembers it. Data() then
 * hands the same source to the print, the export and Adresy, so the three cannot disagree. The
 * return address is held in labels filled by chkSpatnaClick, and printing and export read those
 * labels.
 */
#include "reports/letters/REP_ObalkaForm.h"

#include "reports/letters/REP_PodaciHarok.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The addressee columns of partner op (its register row s): each postal column
// when filled, else the ordinary one.
const char* sAdresat =
    "SELECT coalesce(nullif(op.p_nazov, ''), nullif(op.dlhy_nazov, ''), s.nazov) AS nazov1, "
    "coalesce(nullif(op.p_nazov2, ''), op.nazov2) AS nazov2, coalesce(nullif(op.p_adresa, ''), op.adresa) AS ulica, "
    "coalesce(nullif(op.p_psc, ''), op.psc) AS psc, coalesce(nullif(op.p_obec, ''), op.obec) AS obec, "
    "'SLOVENSKO' AS stat ";

// The parent pRodic owns the label, so nobody has to delete it.
QLabel* NovyStitok(const char* sMeno, QWidget* pRodic) {
  auto* p = new QLabel(pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

} // namespace

TREP_ObalkaForm::TREP_ObalkaForm() {
  setObjectName(QStringLiteral("REP_ObalkaForm"));
  setWindowTitle(QStringLiteral("Adresa na obálky"));
  tblParam.AddField(QStringLiteral("PARTNER"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("PARTNER_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("PARTNER_NAZOV"), TFieldType::String, 50);
  tblParam.AddField(QStringLiteral("NAZOV1"), TFieldType::String, 255);
  tblParam.AddField(QStringLiteral("NAZOV2"), TFieldType::String, 255);
  tblParam.AddField(QStringLiteral("ULICA"), TFieldType::String, 100);
  tblParam.AddField(QStringLiteral("PSC"), TFieldType::String, 5);
  tblParam.AddField(QStringLiteral("OBEC"), TFieldType::String, 100);
  tblParam.AddField(QStringLiteral("STAT"), TFieldType::String, 100);
  QData = CreateQuery();

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pPartner = new QWidget(PanelClient);
  // Do keeps the created editor in the member, which ZoznamAdries needs to hide the partner's
  // lookup later.
  TSYS_FormLayout(pPartner, tblParam)
      .Row("Obchodný partner:", Lookup(QStringLiteral("PARTNER_REFER")).Do(DBPartner_refer),
           Lookup(QStringLiteral("PARTNER_NAZOV")).Do(DBPartner_nazov));
  pKlient->addWidget(pPartner);
  // Hidden until ZoznamAdries shows it in place of the partner's lookup.
  lblVsetko = new QLabel(QStringLiteral("(všetky označené záznamy)"), PanelClient);
  lblVsetko->setObjectName(QStringLiteral("lblVsetko"));
  lblVsetko->hide();
  pKlient->addWidget(lblVsetko);

  auto* pSpatna = new QGroupBox(PanelClient);
  auto* pSpatnaLayout = new QVBoxLayout(pSpatna);
  chkSpatna = new QCheckBox(QStringLiteral("spätná &adresa"), pSpatna);
  chkSpatna->setObjectName(QStringLiteral("chkSpatna"));
  // Set before the signal is connected below, so this does not fill the labels; FInit does that
  // with its own call.
  chkSpatna->setChecked(true);
  pSpatnaLayout->addWidget(chkSpatna);
  // The loop runs over the addresses of the members, so it can both assign each label and tell by
  // the address which object name it gets.
  for (QLabel** p : {&lblMeno, &lblAdresa, &lblObec, &lblStat}) {
    const char* sMeno = p == &lblMeno ? "lblMeno" : p == &lblAdresa ? "lblAdresa" : p == &lblObec ? "lblObec" : "lblStat";
    *p = NovyStitok(sMeno, pSpatna);
    pSpatnaLayout->addWidget(*p);
  }
  pKlient->addWidget(pSpatna);

  auto* pOslovenie = new QHBoxLayout;
  edOslovenie = new QLineEdit(QStringLiteral("Titl."), PanelClient);
  edOslovenie->setObjectName(QStringLiteral("edOslovenie"));
  pOslovenie->addWidget(new QLabel(QStringLiteral("Oslovenie:"), PanelClient));
  pOslovenie->addWidget(edOslovenie);
  pKlient->addLayout(pOslovenie);

  auto* pAdresa = new QWidget(PanelClient);
  TSYS_FormLayout(pAdresa, tblParam)
      .Row("Meno alebo názov:", Edit(QStringLiteral("NAZOV1")).Do(edMeno1))
      .Row("", Edit(QStringLiteral("NAZOV2")).Do(edMeno2))
      .Row("Ulica a číslo:", Edit(QStringLiteral("ULICA")).Do(edUlica))
      .Row("PSČ a obec:", Edit(QStringLiteral("PSC")).Do(edPSC), Edit(QStringLiteral("OBEC")).Do(edObec))
      .Row("Štát:", Edit(QStringLiteral("STAT")).Do(edStat));
  pKlient->addWidget(pAdresa);

  auto* pRozmery = new QGroupBox(QStringLiteral("  Rozmery obálky  "), PanelClient);
  auto* pRozmeryLayout = new QVBoxLayout(pRozmery);
  rbC6 = new QRadioButton(QStringLiteral("C&6 - 114 x 162 mm"), pRozmery);
  // The three buttons share one parent, so Qt lets only one of them be checked at a time.
  rbDL = new QRadioButton(QStringLiteral("&DL - 110 x 220 mm"), pRozmery);
  rbC5 = new QRadioButton(QStringLiteral("C&5 - 162 x 229 mm"), pRozmery);
  rbC6->setObjectName(QStringLiteral("rbC6"));
  rbDL->setObjectName(QStringLiteral("rbDL"));
  rbC5->setObjectName(QStringLiteral("rbC5"));
  rbC6->setChecked(true);
  for (QRadioButton* p : {rbC6, rbDL, rbC5})
    pRozmeryLayout->addWidget(p);
  pKlient->addWidget(pRozmery);

  auto* pExport = new QHBoxLayout;
  btnExport = new QPushButton(QStringLiteral("Export ..."), PanelClient);
  btnExport->setObjectName(QStringLiteral("btnExport"));
  chkPrvaTrieda = new QCheckBox(QStringLiteral("1. trieda"), PanelClient);
  chkPrvaTrieda->setObjectName(QStringLiteral("chkPrvaTrieda"));
  Label7 = new QLabel(QStringLiteral("Elektronický podací hárok\r\n(ePodací hárok),\r\nposielanie cez stránku"), PanelClient);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label8 = NovyStitok("Label8", PanelClient);
  Label8->setCursor(Qt::PointingHandCursor);
  Label8->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  pExport->addWidget(btnExport);
  pExport->addWidget(chkPrvaTrieda);
  pExport->addWidget(Label7);
  pExport->addWidget(Label8);
  pKlient->addLayout(pExport);
  pKlient->addStretch();

  connect(chkSpatna, &QCheckBox::toggled, this, [this] { chkSpatnaClick(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  // The signal comes from a click on the link that FInit puts into the text; until then the label
  // is empty.
  connect(Label8, &QLabel::linkActivated, this, [this] { Label8Click(); });
}

bool TREP_ObalkaForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // Called directly because the box was ticked before its signal was connected; without this the
  // return address would stay empty until the first click.
  chkSpatnaClick();
  const QString sPortal = TREP_PodaciHarok::Portal();
  // The address is escaped for the rich text, while the tooltip below holds it unescaped for
  // Label8Click to open. With no address the label is hidden.
  Label8->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(sPortal.toHtmlEscaped()));
  Label8->setToolTip(sPortal);
  Label8->setVisible(!sPortal.isEmpty());
  // A count of 0 or 1 gives the single address, 2 or more the list.
  if (nPocetSub < 2)
    JednaAdresa();
  else
    ZoznamAdries();
  return true;
}

// Both margins become 5 whatever the base class proposed; nbFixOkraj stays as the base left it.
bool TREP_ObalkaForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(5);
  npVlavo = Currency(5);
  return true;
}

void TREP_ObalkaForm::chkSpatnaClick() {
  // Cleared first, so an unticked box leaves all four lines empty on the form and in the variables
  // taken from them.
  for (QLabel* p : {lblMeno, lblAdresa, lblObec, lblStat})
    p->clear();
  if (!chkSpatna->isChecked())
    return;
  const auto Udaj = [](const char* s) { return SYS_Global->GetUdajFirmy(QLatin1String(s)); };
  // The postal name alone decides for the whole address: once it is filled, street, number, code
  // and town all come from the P_ fields, even the empty ones, so the two addresses never mix.
  // P_ULICA "Hlavná" with P_CISLO "7" gives "Hlavná 7".
  const bool bPostova = !Udaj("P_NAZOV").isEmpty();
  lblMeno->setText(bPostova ? Udaj("P_NAZOV") : Udaj("FIRMA_NAZOV"));
  lblAdresa->setText(bPostova ? Udaj("P_ULICA") + u' ' + Udaj("P_CISLO") : Udaj("ULICA") + u' ' + Udaj("CISLO"));
  lblObec->setText(bPostova ? TREP_PodaciHarok::Rozdel(Udaj("P_PSC")) + u' ' + Udaj("P_OBEC") : TREP_PodaciHarok::Rozdel(Udaj("PSC")) + u' ' + Udaj("OBEC"));
  lblStat->setText(QStringLiteral("SLOVENSKO"));
}

// The partner of the current record, or of the current receivable document.
void TREP_ObalkaForm::JednaAdresa() {
  // Set before the early return, so with no current record the form still works on the row of
  // tblParam, ready for a typed address.
  bZoznam = false;
  if (nSubjektAkt <= 0)
    return;
  const int nTrieda = GetTriedaSubjektu(nSubjektAkt);
  // Records of classes 31, 34 and 36 name their partner in the column "partner"; a record of
  // another class is taken as the partner itself. Document 500 of class 31 with partner 42 gives
  // 42, while partner 42 as the current record stays 42.
  const int nPartner = nTrieda == 31 || nTrieda == 34 || nTrieda == 36
                           ? int(GetTriedaVarI(nTrieda, nSubjektAkt, QStringLiteral("partner")))
                           : nSubjektAkt;
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName("PARTNER").SetAsInteger(nPartner);
  tblParam.FieldByName("PARTNER_REFER").SetAsString(GetReferSubjektu(nPartner));
  tblParam.FieldByName("PARTNER_NAZOV").SetAsString(GetNazovSubjektu(nPartner));
  // The fields were set from code, so the address is filled by calling the handler with the field
  // name and number it would get for a chosen partner.
  AfterCiselnik(QStringLiteral("partner"), nPartner);
}

// Each marked partner, or the partner of each marked issued invoice: one row each.
void TREP_ObalkaForm::ZoznamAdries() {
  bZoznam = true;
  TSYS_FormLayout::Zobraz(DBPartner_refer, false);
  DBPartner_nazov->hide();
  lblVsetko->show();
  // The address comes from QData here, so typing into these editors would not change the
  // envelopes.
  for (QWidget* p : {edMeno1, edMeno2, edUlica, edPSC, edObec, edStat})
    p->setEnabled(false);
  QList<int> aOznacene;
  // Numbers of 0 or less are left out of the SQL list: 12, 0, 15 becomes 12, 15.
  for (int n : aSubjekty)
    if (n > 0)
      aOznacene << n;
  // The class of the first marked record picks the query for the whole list, so the marked records
  // must all be of one kind. Class 11 reads partners, and other classes are looked up as
  // documents.
  const bool bPartneri = !aOznacene.isEmpty() && GetTriedaSubjektu(aOznacene.first()) == 11;
  const QString sZoznam = IntArrayToSQLList(aOznacene);
  // The column aliases match the field names of tblParam, so a template can read either source.
  // The document query has no DISTINCT: two marked invoices of one partner give two rows and two
  // envelopes. Its inner joins drop a document whose partner has no row in obchodni_partneri.
  // Partners are sorted by their own refer, documents by the document's.
  QData->SQL = QStringList{
      QLatin1String(sAdresat) +
      (bPartneri ? QStringLiteral("FROM ksz.obchodni_partneri op JOIN ksz.subjekty s ON s.cislo_subjektu = op.cislo_subjektu "
                                  "WHERE op.cislo_subjektu IN %1 ORDER BY s.refer, op.cislo_subjektu")
                 : QStringLiteral("FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty d ON d.cislo_subjektu = h.cislo_subjektu "
                                  "JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = h.partner "
                                  "JOIN ksz.subjekty s ON s.cislo_subjektu = op.cislo_subjektu "
                                  "WHERE h.cislo_subjektu IN %1 ORDER BY d.refer, h.cislo_subjektu"))
          .arg(sZoznam)};
  QData->Open();
}

int TREP_ObalkaForm::FGetCisloVztahu(const QString& sField, bool) {
  return sField.compare(QLatin1String("partner"), Qt::CaseInsensitive) == 0 ? nVztahPartnera : -1;
}

// The whole address from the postal one when the partner has a postal name, else
// from the ordinary one; the country is left as it is.
void TREP_ObalkaForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_ParamForm::AfterCiselnik(sField, nCS);
  if (sField.compare(QLatin1String("partner"), Qt::CaseInsensitive) != 0)
    return;
  try {
    // Columns 0 to 4 hold the ordinary address and 5 to 9 the postal one, both in the order name,
    // second name, street, town, code. The loop below depends on that order.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT coalesce(nullif(op.dlhy_nazov, ''), s.nazov), op.nazov2, op.adresa, op.obec, op.psc, "
                       "op.p_nazov, op.p_nazov2, op.p_adresa, op.p_obec, op.p_psc FROM ksz.obchodni_partneri op "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = op.cislo_subjektu WHERE op.cislo_subjektu = :p"),
        {{QStringLiteral("p"), nCS}});
    // An unknown partner leaves the address already in the row untouched.
    if (r.RowCount() == 0)
      return;
    // Column 5 is the postal name. If it is filled, reading starts there and NAZOV1, NAZOV2,
    // ULICA, OBEC and PSC take columns 5, 6, 7, 8 and 9; otherwise they take 0 to 4. The choice
    // covers the whole address, while ZoznamAdries chooses column by column.
    const int nOd = r.AsString(0, 5).isEmpty() ? 0 : 5;
    if (!tblParam.Editing())
      tblParam.Edit();
    int i = nOd;
    // Town comes before code, as in the SELECT; changing one order without the other would swap
    // the two values.
    for (const char* s : {"NAZOV1", "NAZOV2", "ULICA", "OBEC", "PSC"})
      tblParam.FieldByName(s).SetAsString(r.AsString(0, i++));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

TSYS_ObalkaDialog::TObalka TREP_ObalkaForm::Obalka() const {
  // C6 is the answer when neither of the other two is checked, the same fallback FRun uses for the
  // template.
  return rbC5->isChecked() ? TObalka::C5 : rbDL->isChecked() ? TObalka::DL : TObalka::C6;
}

// The font of the address on the three templates.
QFont TREP_ObalkaForm::Pismo() const { return QFont(QStringLiteral("Arial"), 11); }

// In a const method the member tblParam is const too, while the report needs a dataset it can move
// through, hence the cast. QData needs none, because a const unique_ptr still gives a modifiable
// object.
TSYS_DataSet& TREP_ObalkaForm::Data() const {
  return bZoznam ? *QData : const_cast<TSYS_DataSet&>(tblParam);
}

const TSYS_DataSet& TREP_ObalkaForm::Adresy() const { return Data(); }

bool TREP_ObalkaForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Posts an address still being typed, so that the report reads it.
  if (tblParam.Editing())
    tblParam.Post();
  const TSYS_WaitCursor kurzor;
  return PrintReport([this] {
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // The template is chosen at each print, so a change of size between two prints takes effect.
    SYS_ReportForm->LoadReport(rbC5->isChecked()   ? QStringLiteral("obalka_c5")
                               : rbDL->isChecked() ? QStringLiteral("obalka_dl")
                                                   : QStringLiteral("obalka_c6"));
    report.SetDataSet(QStringLiteral("Master Data"), &Data());
    // Passed as 1 or 0, not as a boolean, so the template has to compare it with a number.
    report.SetVariable(QStringLiteral("PRVA_TRIEDA"), chkPrvaTrieda->isChecked() ? 1 : 0);
    // Taken from the labels, so what the form shows is what prints: an unticked return address
    // gives three empty strings.
    report.SetVariable(QStringLiteral("SP_MENO"), lblMeno->text());
    report.SetVariable(QStringLiteral("SP_ADRESA"), lblAdresa->text());
    report.SetVariable(QStringLiteral("SP_OBEC"), lblObec->text());
    const QString sStat = tblParam.FieldByName("STAT").AsString().trimmed();
    report.SetVariable(QStringLiteral("SP_STAT"), sStat.isEmpty() ? QString() : QStringLiteral("SLOVENSKO"));
    report.SetVariable(QStringLiteral("OSLOVENIE"), edOslovenie->text());
  });
}

QString TREP_ObalkaForm::btnExportClick() {
  try {
    // The name carries the database and the day: an export on 5 March 2024 ends in
    // "_ePodaciHarok_05-03-2024.xml". A second export on that day from the same database gets the
    // same path.
    QString sSubor = SYS_Global->sExePath + QStringLiteral("XML/") + GetNazovDatabazy() +
                     QStringLiteral("_ePodaciHarok_") + TSYS_Hodiny::Dnes().toString(QStringLiteral("dd-MM-yyyy")) +
                     QStringLiteral(".xml");
    const QString sEmail = SYS_Global->GetUdajFirmy(QStringLiteral("EMAIL"));
    // Checked before any file is written; an address without "@" ends with the message and an
    // empty path.
    if (!sEmail.contains(u'@')) {
      SYS_Error->SetFail(QStringLiteral("Treba správne vyplniť vlastnú emailovú adresu !"));
      return QString();
    }
    const QString sHost = TREP_PodaciHarok::Host();
    // Posted for the same reason as before a print: the export reads tblParam when there is no
    // list.
    if (tblParam.Editing())
      tblParam.Post();
    const TREP_PodaciHarok::TOdosielatel odosielatel{lblMeno->text(), lblAdresa->text(),
                                                     SYS_Global->GetUdajFirmy(QStringLiteral("OBEC")),
                                                     SYS_Global->GetUdajFirmy(QStringLiteral("PSC")), sEmail};
    // The count has to match the dataset beside it: tblParam holds a single row, hence 1, and
    // QData as many as its query returned.
    WriteRawFile(sSubor, TREP_PodaciHarok::Obsah(sHost, odosielatel, Data(), bZoznam ? QData->RecordCount() : 1,
                                                 chkPrvaTrieda->isChecked(), TSYS_Hodiny::Dnes()));
    SYS_Error->SetWarning(QStringLiteral("Cez portál slovenskej pošty treba odoslat súbor: \r\r") + sSubor);
    return sSubor;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return QString();
  }
}

void TREP_ObalkaForm::Label8Click() { SYS_DocumentOpener()(QUrl(Label8->toolTip())); }

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_ObalkaForm);
