/*
 * Builds the common frame of the function parameter dialogs and takes it from creation to
 * confirmation. Create makes the registered class by name and runs FormCreate, which leaves one
 * appended record in tblParams. The OK button writes the editors into that record and closes the
 * dialog only if FBeforeOK agrees; the cancel button goes straight to reject. The two label
 * helpers serve dialogs that show a warning on PanelClient.
 */
#include "system/ui/functions/FNC_ParamForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_FieldLink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString sBareDialog = QStringLiteral("TFNC_ParamForm");
}

TFNC_ParamForm::TFNC_ParamForm(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setWindowTitle(QStringLiteral("Parametre"));
  auto* layout = new QVBoxLayout(this);
  PanelClient = new QWidget(this);
  PanelClient->setObjectName(QStringLiteral("PanelClient"));
  PanelBottom = new QWidget(this);
  PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
  layout->addWidget(PanelClient, 1);
  layout->addWidget(PanelBottom);
  auto* row = new QHBoxLayout(PanelBottom);
  row->setContentsMargins(0, 0, 0, 0);
  btnOK = new QPushButton(QStringLiteral("OK"), PanelBottom);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = new QPushButton(QStringLiteral("Zruš"), PanelBottom);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  row->addStretch(1);
  row->addWidget(btnOK);
  row->addWidget(btnCancel);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::unique_ptr<TFNC_ParamForm> TFNC_ParamForm::Create(const QString& sParamOkno, int nFunkcia) {
  std::unique_ptr<TFNC_ParamForm> pForm = TFNC_ParamRegistry::Instance().Create(sParamOkno);
  if (!pForm)
    return nullptr;
  // Runs after the constructor, because a descendant declares its fields there and CreateDataSet
  // in FormCreate needs them declared.
  pForm->FormCreate();
  pForm->Tag = sParamOkno == sBareDialog ? -1 : 0;
  pForm->nIDFunkcie = nFunkcia;
  return pForm;
}

void TFNC_ParamForm::FormCreate() {
  TSYS_BaseForm::FormCreate();
  bShowNoError = false;
  tblParams.CreateDataSet();
  tblParams.Append();
}

void TFNC_ParamForm::btnOKClick() {
  // Enter in an editor confirms the dialog: the editor is left first, as Tab would
  // leave it, so that a code typed into a lookup is the record it names.
  if (!TSYS_FieldLink::LeaveFocused(this) || !TSYS_FieldLink::CommitRecord(tblParams))
    return;
  // Comes last, so that the check sees the values just committed to tblParams.
  if (FBeforeOK())
    accept();
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ParamForm);

QList<QLabel*> TFNC_ParamForm::Upozornenie(const QStringList& aRiadky) {
  // A widget holds one layout only, so PanelClient must have none yet: call this once, and not in
  // a dialog that has laid out editors there.
  auto* pLayout = new QVBoxLayout(PanelClient);
  QFont bold = font();
  bold.setBold(true);
  QList<QLabel*> aLabels;
  for (const QString& s : aRiadky) {
    auto* p = new QLabel(s, PanelClient);
    p->setAlignment(Qt::AlignCenter);
    if (s.contains(QLatin1String("! ! !")) || s.startsWith(QLatin1String("POZOR")))
      p->setFont(bold);
    pLayout->addWidget(p);
    aLabels << p;
  }
  return aLabels;
}

void TFNC_ParamForm::PoznamkaOpakovania() {
  auto* p = new QLabel(QStringLiteral("Procedúru je možné spustiť opakovane bez straty\nalebo poškodenia údajov."),
                       PanelClient);
  p->setStyleSheet(QStringLiteral("color: red"));
  // The note is placed only if PanelClient has a layout by now, so call this after Upozornenie or
  // after the editors are laid out.
  if (QLayout* l = PanelClient->layout())
    l->addWidget(p);
}
