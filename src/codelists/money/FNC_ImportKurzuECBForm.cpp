/*
 * Lets the user choose where exchange rates are read from and hands the choice to the caller
 * through Zdroj, Subor and BezSpravy. The radio buttons hold the source, the line edit holds the
 * file path, and the quiet flag lives in the parameter table. Nothing is downloaded or read here.
 */
#include "codelists/money/FNC_ImportKurzuECBForm.h"

#include "system/core/runtime/SYS_Prompter.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {
const QString sBezSpravy = QStringLiteral("BEZ_SPRAVY");
}

TFNC_ImportKurzuECBForm::TFNC_ImportKurzuECBForm() {
  setObjectName(QStringLiteral("FNC_ImportKurzuECBForm"));
  setWindowTitle(QStringLiteral("Import kurzového lístku"));
  // The field has to exist before FInit and BezSpravy look it up by name.
  tblParams.AddField(sBezSpravy, TFieldType::Boolean);

  auto* pGrid = new QGridLayout(PanelClient);
  pGrid->addWidget(new QLabel(QStringLiteral("Spôsob sťahovania kurzového lístku ECB"), PanelClient), 0, 0, 1, 3);
  auto* pSkupina = new QButtonGroup(this);
  // The pointer is taken by reference, so each call fills the member that Zdroj reads later.
  const auto volba = [&](QRadioButton*& p, const char* sName, const QString& sText, int nRiadok) {
    p = new QRadioButton(sText, PanelClient);
    p->setObjectName(QString::fromLatin1(sName));
    pSkupina->addButton(p);
    // Row 4 gives its button one column and leaves the other two to the file field and the browse
    // button; the other choices span all three.
    pGrid->addWidget(p, nRiadok, 0, 1, nRiadok == 4 ? 1 : 3);
  };
  volba(rbAktualny, "rbAktualny", QStringLiteral("aktuálny denný kurzový lístok (zverejnený o 14:15)"), 1);
  volba(rb90, "rb90", QStringLiteral("kurzový lístok za posledných 90 dní"), 2);
  volba(rbKomplet, "rbKomplet", QStringLiteral("kompletný kurzový lístok od roku 1999"), 3);
  volba(rbSubor, "rbSubor", QStringLiteral("zo súboru"), 4);
  rbAktualny->setChecked(true);
  edtSubor = new QLineEdit(PanelClient);
  edtSubor->setObjectName(QStringLiteral("edtSubor"));
  edtSubor->setMinimumWidth(280);
  pGrid->addWidget(edtSubor, 4, 1);
  btnSubor = new QToolButton(PanelClient);
  btnSubor->setText(QStringLiteral("..."));
  pGrid->addWidget(btnSubor, 4, 2);
  connect(btnSubor, &QToolButton::clicked, this, &TFNC_ImportKurzuECBForm::btnSuborClick);
  // Typing or picking a file chooses the file as the source.
  connect(edtSubor, &QLineEdit::textEdited, this, [this] { rbSubor->setChecked(true); });
}

bool TFNC_ImportKurzuECBForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // FInit puts the flag back to false, so code that wants a quiet run must set it afterwards.
  tblParams.FieldByName(sBezSpravy).SetAsBoolean(false);
  return true;
}

TCIS_KurzyECB::TZdroj TFNC_ImportKurzuECBForm::Zdroj() const {
  using Z = TCIS_KurzyECB::TZdroj;
  // The daily list is the fallback, which matches the button checked at the start.
  return rb90->isChecked() ? Z::Dni90 : rbKomplet->isChecked() ? Z::Historia : rbSubor->isChecked() ? Z::Subor : Z::Denny;
}

QString TFNC_ImportKurzuECBForm::Subor() const { return edtSubor->text(); }

bool TFNC_ImportKurzuECBForm::BezSpravy() const { return tblParams.FieldByName(sBezSpravy).AsBoolean(); }

void TFNC_ImportKurzuECBForm::btnSuborClick() {
  const QString sSubor = SYS_Prompter().OpenFileName(windowTitle(), edtSubor->text(),
                                                     QStringLiteral("XML súbory (*.XML)|*.xml *.XML"));
  // A cancelled pick leaves both the path and the chosen source as they were.
  if (sSubor.isEmpty())
    return;
  edtSubor->setText(sSubor);
  // setText does not emit textEdited, so the file source has to be checked here as well.
  rbSubor->setChecked(true);
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ImportKurzuECBForm);
