/*
 * Obtains one exchange rate, typed or imported, and keeps it with its date in a one-record dataset
 * shared by the editors, the setters and the getters. Both button handlers first commit that
 * record and stop if this fails. The import handler then checks the date, runs the import function
 * without its window, reads the rate back from the database and finishes through the OK handler,
 * so an imported rate passes the same test as a typed one. Failures inside the import travel as
 * exceptions and end as a message in btnDownloadClick.
 */
#include "system/ui/dialogs/SYS_DoplnitKurzForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace SYS_Layout;

TSYS_DoplnitKurzForm::TSYS_DoplnitKurzForm(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setObjectName(QStringLiteral("SYS_DoplnitKurzForm"));
  setWindowTitle(QStringLiteral("Doplnenie kurzu"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // SetDatum, SetKurz and their getters work on the single record appended here, so it has to
  // exist before the caller can use them.
  tblParam.AddField(QStringLiteral("DATUM"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("KURZ"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.0000");
  tblParam.CreateDataSet();
  tblParam.Append();

  auto* Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::StyledPanel);
  auto* pPolia = new QGridLayout(Bevel1);
  auto* Label1 = new QLabel(QStringLiteral("Dátum kurzu"), Bevel1);
  auto* Label2 = new QLabel(QStringLiteral("Mena"), Bevel1);
  auto* lblKurz = new QLabel(QStringLiteral("Kurz"), Bevel1);
  lblMena = new QLabel(QStringLiteral("(mena)"), Bevel1);
  lblMena->setObjectName(QStringLiteral("lblMena"));
  QFont font = lblMena->font();
  font.setBold(true);
  lblMena->setFont(font);
  QWidget* pEditory = new QWidget(Bevel1);
  // The editors' row spans all three grid columns, and lblMena is laid into the middle cell of the
  // same row, under its heading.
  TSYS_FormLayout(pEditory, tblParam).Row(Date("datum").Do(edtDatum), Calc("kurz").Do(edtKurz));
  edtDatum->setObjectName(QStringLiteral("edtDatum"));
  edtKurz->setObjectName(QStringLiteral("edtKurz"));
  pPolia->addWidget(Label1, 0, 0);
  pPolia->addWidget(Label2, 0, 1);
  pPolia->addWidget(lblKurz, 0, 2);
  pPolia->addWidget(pEditory, 1, 0, 1, 3);
  pPolia->addWidget(lblMena, 1, 1, Qt::AlignCenter);

  btnDownload = new QPushButton(QStringLiteral("Import z internetu (") + sAdresaECB + QLatin1Char(')'), this);
  btnDownload->setObjectName(QStringLiteral("btnDownload"));
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  auto* pTlacidla = new QHBoxLayout;
  pTlacidla->addWidget(btnDownload);
  pTlacidla->addStretch();
  pTlacidla->addWidget(btnOK);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(Bevel1);
  pLayout->addLayout(pTlacidla);
  connect(btnOK, &QPushButton::clicked, this, &TSYS_DoplnitKurzForm::btnOKClick);
  connect(btnDownload, &QPushButton::clicked, this, &TSYS_DoplnitKurzForm::btnDownloadClick);
  // The height comes from the size hint, so this must follow the building of the layout; the
  // centring below in turn needs the final size.
  resize(569, sizeHint().height());
  if (const QScreen* pScreen = QGuiApplication::primaryScreen())
    move(pScreen->geometry().center() - rect().center());
  FormCreate();
  edtKurz->setFocus();
}

void TSYS_DoplnitKurzForm::SetDatum(const QDate& d) { tblParam.FieldByName(QStringLiteral("DATUM")).SetAsDate(d); }

QDate TSYS_DoplnitKurzForm::Datum() const { return tblParam.FieldByName(QStringLiteral("DATUM")).AsDate(); }

void TSYS_DoplnitKurzForm::SetMena(const QString& sMena) { lblMena->setText(sMena); }

void TSYS_DoplnitKurzForm::SetKurz(const Currency& nKurz) {
  tblParam.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(nKurz);
}

Currency TSYS_DoplnitKurzForm::Kurz() const { return tblParam.FieldByName(QStringLiteral("KURZ")).AsCurrency(); }

void TSYS_DoplnitKurzForm::btnOKClick() {
  // The commit comes before the test, so that Kurz() reads the record after the editors have been
  // taken over. A refused commit leaves the dialog open.
  if (!TSYS_FieldLink::CommitRecord(tblParam))
    return;
  // A default Currency is zero, the value the caller puts in to mean that no rate is known yet.
  if (Kurz() == Currency()) {
    SYS_Error->SetFail(QStringLiteral("Kurz nemože byť nulový !"));
    return;
  }
  accept();
}

QString TSYS_DoplnitKurzForm::NepripustnyDatum(const QDate& d) const {
  // Qt numbers the days from Monday as 1 to Sunday as 7, so this one comparison catches both
  // weekend days.
  if (d.dayOfWeek() >= Qt::Saturday)
    return QStringLiteral("Kurz ECB je vydaný len pre pracovné dni, uvedený dátum je ") +
           (d.dayOfWeek() == Qt::Saturday ? QStringLiteral("sobota") : QStringLiteral("nedeľa")) + QStringLiteral(" !");
  const QDate dDnes = Dnes();
  // The limit is inclusive at 90 days. In a year without a leap day, 1 January is 90 days before 1
  // April and passes, while 31 December is 91 days before it and is refused.
  if (qAbs(d.daysTo(dDnes)) >= 91)
    return QStringLiteral("Uvedený dátum kurzu je starší ako 90 dní, pre import takéhoto kurzu používajte číselník "
                          "kurzových lístkov !");
  // The distance test lets a date in the near future through, so it is caught here. Today itself
  // is allowed.
  if (d > dDnes)
    return QStringLiteral("Uvedený dátum kurzu je väčší ako systémový dátum počítača !");
  return QString();
}

// The import does not hand the rate back: it fills the rate list, and the query afterwards picks
// the one rate wanted. Each failure on the way throws, so a returned value was really read from
// the database.
Currency TSYS_DoplnitKurzForm::StiahniKurz(const QDate& d) {
  TSYS_WaitCursor kurzor;
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
  // Declared after pPrehlad, so it is destroyed first, while the overview still exists. It takes
  // the pointer by reference, as CreateFunkcia fills it only later.
  const TSYS_FunkciaUvolni uvolni(pPrehlad);
  if (!CreateFunkcia(nTriedaKurzov, nFunkciaImport, pPrehlad, nZlozkaKurzov) || !pPrehlad->frmParam)
    throw EKolmar(QStringLiteral("Chyba pri vytvorení funkcie pre import kurzu z ECB !"));
  // The list and its count are set together: one entry, count 1.
  pPrehlad->aSubjekty = {0};
  pPrehlad->nPocetSub = 1;
  TFNC_ParamForm& dialog = *pPrehlad->frmParam;
  // The choice of 90 days goes in before UpdateRecord, and BEZ_SPRAVY is written straight into the
  // record after it. Either may be missing from the parameter form; the import then runs without
  // that setting.
  if (auto* rb90 = dialog.findChild<QRadioButton*>(QStringLiteral("rb90")))
    rb90->setChecked(true);
  TSYS_FieldLink::UpdateRecord(dialog.tblParams);
  if (TSYS_Field* pBezSpravy = dialog.tblParams.FindField(QStringLiteral("BEZ_SPRAVY")))
    pBezSpravy->SetAsBoolean(true);
  if (!pPrehlad->FRun())
    throw EKolmar(QStringLiteral("Import kurzového lístku bol neúspešný, kurz treba doplniť ručne !"));
  auto q = CreateQuery();
  // The currency is found by its code in refer, and that code is the text of lblMena, so SetMena
  // must have been called. If several rows fit the date, the one with the lowest cislo_subjektu is
  // read.
  q->SQL = QStringList{QStringLiteral("SELECT k.kurz FROM ksz.kurzovy_listok k JOIN ksz.subjekty m ON m.cislo_subjektu = "
                                      "k.mena WHERE m.refer = :mena AND k.datum_kurzu = :datum ORDER BY k.cislo_subjektu")};
  q->SetParam(QStringLiteral("mena"), lblMena->text());
  q->SetParam(QStringLiteral("datum"), d);
  q->Open();
  // A successful import can still lack this currency or this day, so an empty result is an error
  // of its own.
  if (q->IsEmpty())
    throw EKolmar(QStringLiteral("Načítanie kurzu z kurzového lístka bolo neúspešné (neexistuje, nebol naimportovaný), "
                                 "kurz treba doplniť ručne !"));
  return q->FieldByName(QStringLiteral("kurz")).AsCurrency();
}

void TSYS_DoplnitKurzForm::btnDownloadClick() {
  if (!TSYS_FieldLink::CommitRecord(tblParam))
    return;
  const QDate d = Datum();
  if (const QString sChyba = NepripustnyDatum(d); !sChyba.isEmpty()) {
    SYS_Error->SetFail(sChyba);
    return;
  }
  try {
    // SetKurz runs only after StiahniKurz has returned, so a failed import leaves the rate already
    // in the record untouched. Everything thrown is caught, since an exception must not leave a Qt
    // slot.
    SetKurz(StiahniKurz(d));
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chybové hlásenie: \r\r") + ExceptionText(std::current_exception()));
    return;
  }
  // Commits again, refuses a zero rate and otherwise closes the dialog, so a successful import
  // needs no further click on OK.
  btnOKClick();
}
