/*
 * Asks for the kind, period and working papers of a control statement and keeps the papers in step
 * with the period. FInit presets the period, and after that a change of month, quarter or months
 * within the quarter runs NastavPodklady, which looks up matching papers and writes them to
 * tblParams. Parametre gathers the current choice for the queries as well as for the result.
 * FBeforeOK tests the papers once more with the same period condition.
 */
#include "vat/FNC_KVDPHNapocetForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// Decodes UTF-8, which the Slovak letters in the literals need.
QString S(const char* s) { return QString::fromUtf8(s); }

// The numbers are what the MESIACE field holds, the texts say which months of the quarter they
// mean: code 3 in the second quarter is May and June. The list is built once and lives to the end
// of the program, so the returned reference stays valid.
const TSYS_ComboColumn& Mesiace() {
  static const TSYS_ComboColumn c{{{1, QStringLiteral("1. 2. 3.")},
                                   {2, QStringLiteral("1. 2.")},
                                   {3, QStringLiteral("2. 3.")},
                                   {4, QStringLiteral("1.")},
                                   {5, QStringLiteral("3.")}}};
  return c;
}

// A working year that is not a number gives 0 and so counts as a year before 2016.
int Rok() { return SYS_Global->sRok.toInt(); }

} // namespace

TFNC_KVDPHNapocetForm::TFNC_KVDPHNapocetForm() {
  setObjectName(QStringLiteral("FNC_KVDPHNapocetForm"));
  setWindowTitle(S("Nápočet KV DPH"));
  tblParams.AddField(QStringLiteral("DRUH_VYKAZU"), TFieldType::String, 1);
  tblParams.AddField(QStringLiteral("MESIACE"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("PODKLADY"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("PODKLADY_REFER"), TFieldType::String, 30);
  tblParams.AddField(QStringLiteral("PODKLADY_NAZOV"), TFieldType::String, 50);
  btnCancel->setText(S("Skonči"));

  auto* pSkupina = new QGroupBox(QStringLiteral("  Parametre  "), PanelClient);
  pSkupina->setObjectName(QStringLiteral("grpParametre"));
  auto* pObdobie = new QWidget(pSkupina);
  auto* pMriezka = new QGridLayout(pObdobie);
  pMriezka->setContentsMargins(0, 0, 0, 0);
  // Both buttons share the parent pObdobie, which makes Qt treat them as exclusive.
  rbtDPH_Mesiac = new QRadioButton(S("podľa mesiacov"), pObdobie);
  rbtDPH_Mesiac->setObjectName(QStringLiteral("rbtDPH_Mesiac"));
  rbtDPH_Stvrtrok = new QRadioButton(S("podľa štvrťrokov"), pObdobie);
  rbtDPH_Stvrtrok->setObjectName(QStringLiteral("rbtDPH_Stvrtrok"));
  cmbDPH_Mesiac = new QComboBox(pObdobie);
  cmbDPH_Mesiac->setObjectName(QStringLiteral("cmbDPH_Mesiac"));
  cmbDPH_Stvrtrok = new QComboBox(pObdobie);
  cmbDPH_Stvrtrok->setObjectName(QStringLiteral("cmbDPH_Stvrtrok"));
  for (const TSYS_ComboItem& i : TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Stvrtrok).aItems)
    cmbDPH_Stvrtrok->addItem(i.sText);
  pMriezka->addWidget(rbtDPH_Mesiac, 0, 0);
  pMriezka->addWidget(cmbDPH_Mesiac, 0, 1);
  pMriezka->addWidget(rbtDPH_Stvrtrok, 1, 0);
  pMriezka->addWidget(cmbDPH_Stvrtrok, 1, 1);
  // The signals clicked and activated come only from the user, not from setChecked or
  // setCurrentIndex. FInit can therefore preset the lists without a query for each step, but has
  // to call Prepni and NastavPodklady itself.
  connect(rbtDPH_Mesiac, &QRadioButton::clicked, this, &TFNC_KVDPHNapocetForm::rbtDPH_MesiacClick);
  connect(rbtDPH_Stvrtrok, &QRadioButton::clicked, this, &TFNC_KVDPHNapocetForm::rbtDPH_StvrtrokClick);
  connect(cmbDPH_Mesiac, &QComboBox::activated, this, &TFNC_KVDPHNapocetForm::cmbDPH_MesiacClick);
  connect(cmbDPH_Stvrtrok, &QComboBox::activated, this, &TFNC_KVDPHNapocetForm::cmbDPH_StvrtrokClick);

  auto* pParametre = new QWidget(pSkupina);
  TSYS_FormLayout(pParametre, tblParams)
      .Row(S("Druh výkazu:"), Combo(QStringLiteral("DRUH_VYKAZU"), TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DruhVykazuKVDPH)))
      .Row(S("Mesiace v štvrťroku:"), Combo(QStringLiteral("MESIACE"), Mesiace()).Do(DBMesiace))
      .Row(S("Podklady pre DPH:"), Lookup(QStringLiteral("PODKLADY_REFER")).Do(DBPodklady_refer),
           Lookup(QStringLiteral("PODKLADY_NAZOV")).Do(DBPodklady_nazov));
  // There may be no label, so it is tested for null here and in FInit.
  lblPodklady = TSYS_FormLayout::Stitok(DBPodklady_refer);
  if (lblPodklady)
    lblPodklady->setObjectName(QStringLiteral("lblPodklady"));
  auto* pBox = new QVBoxLayout(pSkupina);
  pBox->addWidget(pObdobie);
  pBox->addWidget(pParametre);
  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addWidget(pSkupina);
  pKlient->addStretch();
  // The proposal follows the months of the quarter too.
  tblParams.OnFieldChange = [this](TSYS_Field& f) {
    // Until FInit has set the period, a write to MESIACE must not start a lookup for a half-set
    // one. The test of the name also keeps NastavPodklady's own writes to the PODKLADY fields from
    // starting it again.
    if (bNastavene && f.FieldName().compare(QLatin1String("MESIACE"), Qt::CaseInsensitive) == 0)
      NastavPodklady();
  };
  resize(460, 250);
}

bool TFNC_KVDPHNapocetForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  tblParams.FieldByName(QStringLiteral("DRUH_VYKAZU")).SetAsString(QStringLiteral("R"));
  tblParams.FieldByName(QStringLiteral("MESIACE")).SetAsInteger(1);
  // Emptied first, so that a repeated FInit does not list the months twice.
  cmbDPH_Mesiac->clear();
  for (const TSYS_ComboItem& i : TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Mesiac).aItems)
    cmbDPH_Mesiac->addItem(i.sText);
  const QString sObdobie = SYS_Global->GetLokalVar(QStringLiteral("danove_obdobie")).trimmed();
  const bool bMesacne = SYS_Global->GetLokalVar(QStringLiteral("mesacny_platca")).trimmed().toUpper() == QLatin1String("A");
  if (bMesacne) {
    rbtDPH_Mesiac->setChecked(true);
    // The whole text is the month number: "05" gives index 4. An empty text gives 0 and is raised
    // to January, 13 is lowered to December.
    cmbDPH_Mesiac->setCurrentIndex(std::clamp(sObdobie.toInt() - 1, 0, 11));
    cmbDPH_Stvrtrok->setCurrentIndex(0);
  } else {
    rbtDPH_Stvrtrok->setChecked(true);
    cmbDPH_Mesiac->setCurrentIndex(0);
    // Only the first character counts for a quarterly payer: "300" gives index 2, the third
    // quarter, and "500" is lowered to the fourth.
    cmbDPH_Stvrtrok->setCurrentIndex(std::clamp(sObdobie.left(1).toInt() - 1, 0, 3));
  }
  Prepni(bMesacne);
  // Set only now that kind, months and period are complete; from here on a change of MESIACE looks
  // up papers.
  bNastavene = true;
  // The same boundary as in FBeforeOK, which asks for no papers before 2016. Change both together,
  // or a hidden field would become compulsory.
  if (Rok() > 2015) {
    NastavPodklady();
  } else {
    for (QWidget* p : std::initializer_list<QWidget*>{lblPodklady, DBPodklady_refer, DBPodklady_nazov})
      if (p)
        p->hide();
    resize(width(), height() - 48);
  }
  return true;
}

// Only enables and disables. A disabled list keeps its value, and the papers are not looked up
// here, so callers follow with NastavPodklady.
void TFNC_KVDPHNapocetForm::Prepni(bool bMesacne) {
  cmbDPH_Mesiac->setEnabled(bMesacne);
  cmbDPH_Stvrtrok->setEnabled(!bMesacne);
  if (DBMesiace)
    DBMesiace->setEnabled(!bMesacne);
}

void TFNC_KVDPHNapocetForm::rbtDPH_MesiacClick() {
  Prepni(true);
  NastavPodklady();
}

void TFNC_KVDPHNapocetForm::rbtDPH_StvrtrokClick() {
  Prepni(false);
  NastavPodklady();
}

void TFNC_KVDPHNapocetForm::cmbDPH_MesiacClick() { NastavPodklady(); }
void TFNC_KVDPHNapocetForm::cmbDPH_StvrtrokClick() { NastavPodklady(); }

// Month and quarter are both filled whichever way the firm pays; bMesacne tells which of them
// counts. List positions start at 0, so index 4 is month 5. An empty MESIACE is taken as 1, the
// whole quarter.
TUCT_NapocetKVDPH::TParametre TFNC_KVDPHNapocetForm::Parametre() const {
  TUCT_NapocetKVDPH::TParametre p;
  p.sDruh = tblParams.FieldByName(QStringLiteral("DRUH_VYKAZU")).AsString().trimmed();
  p.bMesacne = rbtDPH_Mesiac->isChecked();
  p.nMesiac = cmbDPH_Mesiac->currentIndex() + 1;
  p.nStvrtrok = cmbDPH_Stvrtrok->currentIndex() + 1;
  const TSYS_Field& m = tblParams.FieldByName(QStringLiteral("MESIACE"));
  p.nMesiace = m.IsNull() ? 1 : m.AsInteger();
  p.nPodklady = tblParams.FieldByName(QStringLiteral("PODKLADY")).AsInteger();
  p.nRok = Rok();
  return p;
}

// The papers' period is the statement's: year, month or quarter, and the months.
static const char* sPodkladyObdobia =
    "SELECT h.cislo_subjektu FROM ksz.podklady_dph_hlavicka h WHERE h.obdobie_rok = :rok "
    "AND CASE WHEN CAST(:mesacne AS boolean) THEN h.obdobie_mesiac = :mesiac ELSE h.obdobie_stvrtrok = :stvrtrok END "
    "AND coalesce(h.mesiac_od, :od) = :od AND coalesce(h.mesiac_do, :do) = :do";

// Uses the same period condition as the proposal, narrowed to one number. Papers without a first
// or last month match any, because coalesce puts the asked value in their place; a filled month
// has to be equal, so papers ending in month 6 are refused when the statement ends in month 5.
bool TFNC_KVDPHNapocetForm::PatriDoObdobia(int nPodklady) const {
  const TUCT_NapocetKVDPH::TParametre p = Parametre();
  return SYS_ConnectionForm->SQLConnect
             .Exec(QString::fromLatin1(sPodkladyObdobia) + QStringLiteral(" AND h.cislo_subjektu = :podklady"),
                   {{QStringLiteral("rok"), p.nRok}, {QStringLiteral("mesacne"), p.bMesacne},
                    {QStringLiteral("mesiac"), p.nMesiac}, {QStringLiteral("stvrtrok"), p.nStvrtrok},
                    {QStringLiteral("od"), p.MesiacOd()}, {QStringLiteral("do"), p.MesiacDo()},
                    {QStringLiteral("podklady"), nPodklady}})
             .RowCount() > 0;
}

// The kind is sorted before the number, so the highest number wins only within a kind: papers
// numbered 10 of a kind that sorts before "R" are taken ahead of number 20 of kind "R".
void TFNC_KVDPHNapocetForm::NastavPodklady() {
  const TUCT_NapocetKVDPH::TParametre p = Parametre();
  int nPodklady = 0;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QString::fromLatin1(sPodkladyObdobia) + QStringLiteral(" ORDER BY h.druh_vykazu, h.cislo_subjektu DESC LIMIT 1"),
        {{QStringLiteral("rok"), p.nRok}, {QStringLiteral("mesacne"), p.bMesacne}, {QStringLiteral("mesiac"), p.nMesiac},
         {QStringLiteral("stvrtrok"), p.nStvrtrok}, {QStringLiteral("od"), p.MesiacOd()}, {QStringLiteral("do"), p.MesiacDo()}});
    nPodklady = r.RowCount() > 0 ? int(r.AsInteger(0, 0)) : 0;
  } catch (...) {
    // After an error nPodklady is still 0, so the fields are cleared below and no papers of an
    // earlier period stay selected.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  TSYS_Field& f = tblParams.FieldByName(QStringLiteral("PODKLADY"));
  TSYS_Field& refer = tblParams.FieldByName(QStringLiteral("PODKLADY_REFER"));
  TSYS_Field& nazov = tblParams.FieldByName(QStringLiteral("PODKLADY_NAZOV"));
  // Number, reference and name are written or cleared together, so the shown texts always belong
  // to the number; FBeforeOK looks at the number alone.
  if (nPodklady > 0) {
    f.SetAsInteger(nPodklady);
    refer.SetAsString(GetReferSubjektu(nPodklady));
    nazov.SetAsString(GetNazovSubjektu(nPodklady));
  } else {
    f.Clear();
    refer.Clear();
    nazov.Clear();
  }
}

// The prefix covers the number, reference and name fields in either case of letters, so all three
// lead to the same relation.
int TFNC_KVDPHNapocetForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  return sField.toLower().startsWith(QLatin1String("podklady")) ? nVztahPodkladov
                                                                 : TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

bool TFNC_KVDPHNapocetForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  if (Rok() < 2016)
    return true;
  const int nPodklady = tblParams.FieldByName(QStringLiteral("PODKLADY")).AsInteger();
  if (nPodklady < 1) {
    SYS_Error->SetFail(S("Podklady DPH pre nápočet KV je povinný údaj !"));
    VSetFocus(DBPodklady_refer);
    return false;
  }
  // Needed in spite of the proposal, since the lookup lets the user choose other papers than those
  // NastavPodklady found.
  if (!PatriDoObdobia(nPodklady)) {
    SYS_Error->SetFail(S("Podklady DPH nepatria do obdobia KV DPH !"));
    VSetFocus(DBPodklady_refer);
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_KVDPHNapocetForm);
