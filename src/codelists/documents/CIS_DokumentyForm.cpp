/*
 * Lays out the form of one attached document and runs its three buttons, which take a file from
 * disk, open the document and write the stored content out. The field db steers the form: with "A"
 * in it, browsing is off, saving to a file is on, and the path and the tick box are locked except
 * in mode "I". The click handlers catch what their work throws and report it through SYS_Error
 * instead of letting it escape into Qt's event loop.
 */
#include "codelists/documents/CIS_DokumentyForm.h"

#include "codelists/documents/CIS_DokumentyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>

using namespace SYS_Layout;

namespace {
const QString sFilter = QStringLiteral("Všetky súbory (*)");
} // namespace

TCIS_DokumentyForm::TCIS_DokumentyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCIS_DokumentyZaznam>()) {
  setObjectName(QStringLiteral("CIS_DokumentyForm"));
  setWindowTitle(QStringLiteral("Dokumenty"));
  // The number is not DBRefer: a new document keeps the focus where it was.
  TSYS_DBEdit* pCislo = nullptr;
  TSYS_FormLayout layout(tsMain, Hlavicka);
  layout.Row("Číslo:", Edit("refer").Do(pCislo))
      .Row("Popis:", Edit("popis"))
      .Row("Názov súboru a cesta:", Edit("cesta").Do(DBCesta))
      .Row("Poznámka:", Edit("poznamka"))
      .Row("", Check("db", QStringLiteral("Uložené v databáze")).Do(DBDb));
  QFont bold = pCislo->font();
  bold.setBold(true);
  pCislo->setFont(bold);
  DBCesta->setObjectName(QStringLiteral("DBCesta"));
  DBDb->setObjectName(QStringLiteral("DBDb"));

  auto* pButtons = new QHBoxLayout;
  const auto button = [&](const char* sName, const QString& sText, void (TCIS_DokumentyForm::*fClick)()) {
    auto* p = new QPushButton(sText, tsMain);
    p->setObjectName(QString::fromLatin1(sName));
    connect(p, &QPushButton::clicked, this, fClick);
    pButtons->addWidget(p);
    return p;
  };
  btnPrehladavat = button("btnPrehladavat", QStringLiteral("Prehľadávať ..."), &TCIS_DokumentyForm::btnPrehladavatClick);
  btnOtvorit = button("btnOtvorit", QStringLiteral("Otvoriť ..."), &TCIS_DokumentyForm::btnOtvoritClick);
  btnUlozit = button("btnUlozit", QStringLiteral("Uložiť do súboru ..."), &TCIS_DokumentyForm::btnUlozitClick);
  // The stretch takes the spare width, so the buttons stay together at the left.
  pButtons->addStretch(1);
  QGridLayout* pGrid = layout.Layout();
  // rowCount() names the first row below the fields, and a column span of -1 reaches to the right
  // edge of the grid.
  pGrid->addLayout(pButtons, pGrid->rowCount(), 1, 1, -1);
  FormCreate();
}

// Uses both editors and two of the buttons without a null check, so the constructor has to create
// them before a mode can be set.
bool TCIS_DokumentyForm::FRezim(const QString& sRezim) {
  // Without an active header there is no value to read; the document then counts as not stored.
  const bool bUlozeny = Hlavicka.Active() && Hodnota("db") == QLatin1String("A");
  const bool bCesta = sRezim == QLatin1String("I") || !bUlozeny;
  DBCesta->Link().SetReadOnly(!bCesta);
  DBDb->Link().SetReadOnly(!bCesta);
  btnPrehladavat->setEnabled(!bUlozeny);
  btnUlozit->setEnabled(bUlozeny);
  return true;
}

void TCIS_DokumentyForm::NastavSubor(const QString& sSubor) {
  // A header that is already being inserted or edited keeps its state; only one in Browse has to
  // be switched before its fields are written.
  if (Hlavicka.State() == TDataSetState::Browse)
    Hlavicka.Edit();
  Hlavicka.FieldByName(QStringLiteral("cesta")).SetAsString(sSubor);
  // Replaces a description typed earlier: for /data/zmluva.pdf it becomes zmluva.pdf.
  Hlavicka.FieldByName(QStringLiteral("popis")).SetAsString(QFileInfo(sSubor).fileName());
}

void TCIS_DokumentyForm::btnPrehladavatClick() {
  try {
    const QString sSubor = QFileDialog::getOpenFileName(this, QString(), SYS_Global->sDefaultDokPath, sFilter);
    // An empty name means the dialog was cancelled, and the document stays as it is.
    if (!sSubor.isEmpty())
      NastavSubor(sSubor);
  } catch (...) {
    SYS_Error->SetWarning(QStringLiteral("Súbor sa nedá otvorit!"));
  }
}

void TCIS_DokumentyForm::btnOtvoritClick() {
  TSYS_WaitCursor cursor;
  try {
    OtvorPrilohu(Hodnota("cesta"), Hodnota("db") == QLatin1String("A"),
                 Hlavicka.FieldByName(QStringLiteral("subor")).AsBlob());
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

void TCIS_DokumentyForm::btnUlozitClick() {
  try {
    const QString sCiel = SYS_Prompter().SaveFileName(QString(), QFileInfo(Hodnota("cesta")).fileName(),
                                                      QStringLiteral("Všetky súbory|*"), QString());
    if (sCiel.isEmpty())
      return;
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file untouched.
    QSaveFile f(sCiel);
    const QByteArray aSubor = Hlavicka.FieldByName(QStringLiteral("subor")).AsBlob();
    // The steps stop at the first failure, and a write of fewer bytes than the content holds
    // counts as one. Leaving without commit() discards the temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(aSubor) != aSubor.size() || !f.commit())
      throw EKolmar(f.errorString());
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri uložení súboru: ") + ExceptionText(std::current_exception()));
  }
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_DokumentyForm);
