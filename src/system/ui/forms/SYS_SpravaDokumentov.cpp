/*
 * Manages the documents attached to one record: attaches, detaches, creates, deletes and opens
 * them. Init has to run first, since it sets nCS and sRefer, which the later statements and
 * questions use. The grid shows tblPrilohy, a local table that is filled again from the database
 * after each change instead of being patched. A handler checks the rights, changes the database
 * and reloads the list; the helpers throw, and the handler puts the message into SYS_Error. Where
 * a document and its link change together, one transaction covers both.
 */
#include "system/ui/forms/SYS_SpravaDokumentov.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/forms/SYS_SpravaDokumentovNovy.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString sNieJeOznacena = QStringLiteral("Nie je označená ani jedna príloha !");


// The same connection that RunInTransaction of SYS_ConnectionForm works on, so statements run
// through it inside the block belong to that transaction.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

} // namespace

TSYS_SpravaDokumentov::TSYS_SpravaDokumentov(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setObjectName(QStringLiteral("SYS_SpravaDokumentov"));
  setWindowTitle(QStringLiteral("Správa dokumentov"));
  // The order of the fields must match the column order of the SELECT in NacitajZoznam, which
  // copies values by position: column 0 is cislo_subjektu, column 4 is poznamka.
  tblPrilohy.AddField(QStringLiteral("cislo_subjektu"), TFieldType::Integer);
  tblPrilohy.AddField(QStringLiteral("db"), TFieldType::String, 1);
  tblPrilohy.AddField(QStringLiteral("popis"), TFieldType::String, 255);
  tblPrilohy.AddField(QStringLiteral("cesta"), TFieldType::String, 255);
  tblPrilohy.AddField(QStringLiteral("poznamka"), TFieldType::String, 255);
  tblPrilohy.CreateDataSet();

  auto* pLayout = new QVBoxLayout(this);
  auto* pTop = new QHBoxLayout;
  QFont bold = font();
  bold.setBold(true);
  const auto label = [&](const char* sName) {
    auto* p = new QLabel(this);
    p->setObjectName(QString::fromLatin1(sName));
    p->setFont(bold);
    return p;
  };
  lblCislo = label("lblCislo");
  lblTyp = label("lblTyp");
  pTop->addWidget(new QLabel(QStringLiteral("Číslo záznamu:"), this));
  pTop->addWidget(lblCislo);
  pTop->addSpacing(24);
  pTop->addWidget(new QLabel(QStringLiteral("Typ záznamu:"), this));
  pTop->addWidget(lblTyp);
  pTop->addStretch(1);
  pLayout->addLayout(pTop);

  auto* pMain = new QHBoxLayout;
  Grid = new TSYS_Grid(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->SetDataSet(&tblPrilohy);
  Grid->AddColumn(QStringLiteral("db"), QStringLiteral("DB"), 40);
  Grid->AddColumn(QStringLiteral("popis"), QStringLiteral("Popis"), 180);
  Grid->AddColumn(QStringLiteral("cesta"), QStringLiteral("Cesta k súboru"), 260);
  Grid->AddColumn(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 160);
  Grid->SetColumnVisible(Grid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  connect(Grid, &TSYS_Grid::EditRequested, this, &TSYS_SpravaDokumentov::GridDblClick);
  pMain->addWidget(Grid, 1);

  auto* pButtons = new QVBoxLayout;
  // The lambda holds references to the constructor's locals and must not outlive it; the
  // connection itself keeps just this and the method pointer.
  const auto button = [&](const char* sName, const QString& sText, void (TSYS_SpravaDokumentov::*fClick)()) {
    auto* p = new QPushButton(sText, this);
    p->setObjectName(QString::fromLatin1(sName));
    connect(p, &QPushButton::clicked, this, fClick);
    pButtons->addWidget(p);
    return p;
  };
  btnPripExist = button("btnPripExist", QStringLiteral("Pripojiť existujúcu prílohu ..."),
                        &TSYS_SpravaDokumentov::btnPripExistClick);
  btnOdpExist = button("btnOdpExist", QStringLiteral("Odpojiť označenú prílohu ..."),
                       &TSYS_SpravaDokumentov::btnOdpExistClick);
  btnVytvorPrilohu = button("btnVytvorPrilohu", QStringLiteral("Vytvoriť a pripojiť novú prílohu ..."),
                            &TSYS_SpravaDokumentov::btnVytvorPrilohuClick);
  btnVymazPrilohu = button("btnVymazPrilohu", QStringLiteral("Odpojiť a vymazať označenú prílohu ..."),
                           &TSYS_SpravaDokumentov::btnVymazPrilohuClick);
  pButtons->addStretch(1);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  pButtons->addWidget(btnOK);
  pMain->addLayout(pButtons);
  pLayout->addLayout(pMain, 1);

  // Opening a document and OK stay available to a read-only user. The handlers that change
  // something call KontrolaPrav as well, so they do not depend on the buttons being disabled.
  for (QPushButton* p : {btnPripExist, btnOdpExist, btnVytvorPrilohu, btnVymazPrilohu})
    p->setEnabled(!SYS_Global->bReadOnly);
  resize(900, 360);
  FormCreate();
}

bool TSYS_SpravaDokumentov::Init(int npCS) {
  nCS = npCS;
  try {
    // The LEFT JOINs keep the row when the record's type is not found; a record missing from
    // ksz.subjekty is the one case that gives no row and fails.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT s.refer, t.nazov FROM ksz.subjekty s "
                       "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                       "LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda WHERE s.cislo_subjektu = :cs"),
        {{QStringLiteral("cs"), nCS}});
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Záznam č. %1 neexistuje !").arg(nCS));
    sRefer = r.AsString(0, 0);
    lblCislo->setText(sRefer);
    lblTyp->setText(r.AsString(0, 1));
    // Called directly and not through ObnovZoznam, so the real reason of a failed first load is
    // reported.
    NacitajZoznam();
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

void TSYS_SpravaDokumentov::NacitajZoznam() {
  // The query runs before the table is touched, so when it fails the old list stays on the screen.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT d.cislo_subjektu, d.db, d.popis, d.cesta, d.poznamka FROM ksz.dokumenty_pripojene p "
                     "JOIN ksz.dokumenty d ON d.cislo_subjektu = p.dokument_cs "
                     "WHERE p.doklad_cs = :cs ORDER BY d.cislo_subjektu"),
      {{QStringLiteral("cs"), nCS}});
  tblPrilohy.DisableControls();
  // Closed and created anew, so the rows replace the old ones instead of being added to them.
  tblPrilohy.Close();
  tblPrilohy.CreateDataSet();
  for (int i = 0; i < r.RowCount(); ++i) {
    tblPrilohy.Append();
    for (int nCol = 0; nCol < r.ColumnCount(); ++nCol)
      tblPrilohy.Field(nCol).SetValue(r.Value(i, nCol));
    tblPrilohy.Post();
  }
  // Appending leaves the last row current. After a reload the first row is the marked one,
  // whichever was marked before.
  tblPrilohy.First();
  tblPrilohy.EnableControls();
}

// Called after the database change went through. The replaced message tells the user that reading
// the list failed, not the change itself.
void TSYS_SpravaDokumentov::ObnovZoznam() {
  try {
    NacitajZoznam();
  } catch (...) {
    throw EKolmar(QStringLiteral("Chyba pri načítaní zoznamu dokumentov záznamu !"));
  }
}

// The marked attachment is the current row of tblPrilohy. An empty list throws, so callers need no
// test for a missing number.
int TSYS_SpravaDokumentov::AktualnaPriloha() const {
  if (tblPrilohy.IsEmpty())
    throw EKolmar(sNieJeOznacena);
  return tblPrilohy.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
}

// Builds for example: Skutočne chcete odpojiť prílohu "Zmluva" od záznamu č. "125" ? The
// description comes from the current row, so AktualnaPriloha has to confirm first that there is
// one. An answer other than Yes counts as a refusal.
bool TSYS_SpravaDokumentov::Potvrd(const QString& sUvod, const QString& sSpojka) const {
  const QString sPopis = tblPrilohy.FieldByName(QStringLiteral("popis")).AsString();
  return SYS_Prompter().Question(sUvod + Uvodzovky(sPopis) + sSpojka + Uvodzovky(sRefer) + QStringLiteral(" ?"),
                                 false, TAnswer::No) == TAnswer::Yes;
}

void TSYS_SpravaDokumentov::KontrolaPrav() {
  if (SYS_Global->bReadOnly)
    throw EKolmar(QStringLiteral("Nemáte právo na zmenu príloh záznamu !"));
}

void TSYS_SpravaDokumentov::btnPripExistClick() {
  try {
    KontrolaPrav();
    const int nDokument = SelectSubjekt(nZlozkaDokumentov, QString(), true);
    if (nDokument < 1)
      return;
    // Attaching a document that is already linked is no error: where a unique key holds the pair,
    // the insert adds nothing and the list is just reloaded.
    Work().Exec(QStringLiteral("INSERT INTO ksz.dokumenty_pripojene (dokument_cs, doklad_cs) VALUES (:dokument, :cs) "
                               "ON CONFLICT DO NOTHING"),
                {{QStringLiteral("dokument"), nDokument}, {QStringLiteral("cs"), nCS}});
    ObnovZoznam();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

void TSYS_SpravaDokumentov::btnOdpExistClick() {
  try {
    // Read before the question and kept, so the confirmed document is the one detached. On an
    // empty list this message comes ahead of the one about rights.
    const int nDokument = AktualnaPriloha();
    KontrolaPrav();
    if (!Potvrd(QStringLiteral("Skutočne chcete odpojiť prílohu "), QStringLiteral(" od záznamu č. ")))
      return;
    // Removes the link alone; the document and its links to other records stay.
    Work().Exec(QStringLiteral("DELETE FROM ksz.dokumenty_pripojene WHERE dokument_cs = :dokument AND doklad_cs = :cs"),
                {{QStringLiteral("dokument"), nDokument}, {QStringLiteral("cs"), nCS}});
    ObnovZoznam();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

void TSYS_SpravaDokumentov::btnVytvorPrilohuClick() {
  try {
    KontrolaPrav();
    TSYS_SpravaDokumentovNovy dialog;
    if (dialog.exec() != QDialog::Accepted)
      return;
    // VytvorPrilohu reports its own failures, so its result is not needed here.
    VytvorPrilohu(dialog.edtPopis->text(), dialog.edtCesta->text(), dialog.chkDB->isChecked(),
                  dialog.edtPoznamka->text());
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

// False means that nothing was attached or that the list could not be reloaded afterwards. An
// EAbort ends quietly here, other exceptions leave their message in SYS_Error.
bool TSYS_SpravaDokumentov::VytvorPrilohu(const QString& sPopis, const QString& sCesta, bool bDB,
                                          const QString& sPoznamka) {
  try {
    KontrolaPrav();
    // Checked before the transaction starts, so a missing file or a folder is refused without
    // writing to the database.
    KontrolaObycajnehoSuboru(sCesta);
    const std::unique_ptr<TSYS_Zaznam> pDokument = CreateTriedaZaznam(nTriedaDokumentov);
    // The document and its link are saved together: a failed link leaves no document behind.
    const bool bOk = SYS_ConnectionForm->RunInTransaction(QStringLiteral("Uloženie prílohy nebolo úspešné !"), [&] {
      // A false from FReset or FUpdate does not undo anything by itself; the exception is what
      // makes the block fail.
      if (!pDokument->FReset(nZlozkaDokumentov))
        throw EAbort();
      pDokument->Pole("popis").SetAsString(sPopis);
      pDokument->Pole("cesta").SetAsString(sCesta);
      // OtvorDokument reads this letter to choose between the stored content and the file at
      // cesta.
      pDokument->Pole("db").SetAsString(bDB ? QStringLiteral("A") : QStringLiteral("N"));
      pDokument->Pole("poznamka").SetAsString(sPoznamka);
      if (!pDokument->FUpdate(true))
        throw EAbort();
      // Comes after FUpdate, because the link refers to the number of a document that has to exist
      // by then.
      Work().Exec(QStringLiteral("INSERT INTO ksz.dokumenty_pripojene (dokument_cs, doklad_cs) "
                                 "VALUES (:dokument, :cs) ON CONFLICT DO NOTHING"),
                  {{QStringLiteral("dokument"), pDokument->nCislo_subjektu}, {QStringLiteral("cs"), nCS}});
    });
    if (!bOk)
      throw EKolmar(QStringLiteral("Uloženie prílohy nebolo úspešné !"));
    ObnovZoznam();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

void TSYS_SpravaDokumentov::KontrolaInychZaznamov(int nDokument) const {
  // Looks for links to records other than this one. One is enough to refuse and to name in the
  // message: for a document linked to 10, 12 and 15 and opened from 12, the query returns record
  // 10.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT s.refer, t.nazov FROM ksz.dokumenty_pripojene p "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = p.doklad_cs "
                     "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                     "LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda "
                     "WHERE p.dokument_cs = :dokument AND p.doklad_cs <> :cs ORDER BY p.doklad_cs LIMIT 1"),
      {{QStringLiteral("dokument"), nDokument}, {QStringLiteral("cs"), nCS}});
  if (r.RowCount() > 0)
    throw EKolmar(QStringLiteral("Prílohu nie je možné vymazať, nakoľko je pripojená aj k záznamu č. ") +
                  Uvodzovky(r.AsString(0, 0)) + QStringLiteral(" (typ ") + Uvodzovky(r.AsString(0, 1)) +
                  QStringLiteral(") !"));
}

// The link and the document go in one transaction: a refused deletion keeps the link.
void TSYS_SpravaDokumentov::btnVymazPrilohuClick() {
  try {
    const int nDokument = AktualnaPriloha();
    KontrolaPrav();
    if (!Potvrd(QStringLiteral("Skutočne chcete odpojiť a vymazať prílohu "), QStringLiteral(" záznamu č. ")))
      return;
    // Stands before the transaction, so its message names the other record instead of the general
    // text about a failed deletion.
    KontrolaInychZaznamov(nDokument);
    const QString sNeuspesne = QStringLiteral("Vymazanie prílohy nebolo úspešné !");
    const bool bOk = SYS_ConnectionForm->RunInTransaction(sNeuspesne, [&] {
      // The link goes first, so this record no longer refers to the document when DeleteSubjekt
      // runs.
      Work().Exec(QStringLiteral("DELETE FROM ksz.dokumenty_pripojene WHERE dokument_cs = :dokument AND doklad_cs = :cs"),
                  {{QStringLiteral("dokument"), nDokument}, {QStringLiteral("cs"), nCS}});
      if (!DeleteSubjekt(nDokument))
        throw EAbort();
    });
    if (!bOk)
      throw EKolmar(sNeuspesne);
    ObnovZoznam();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

// Opened as the document's form opens it.
void TSYS_SpravaDokumentov::GridDblClick() {
  // No check of rights, since opening changes nothing in the record. A double click on an empty
  // list reports that nothing is marked.
  try {
    OtvorDokument(AktualnaPriloha());
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}
