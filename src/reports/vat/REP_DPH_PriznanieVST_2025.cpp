/*
 * Builds the scrolling line dialog by walking one running y down a content widget, so a changed
 * height moves what is placed from y after it. Captions and edit names of the supply and deduction
 * groups come from the tables aSkupiny and aOdpocty; the other lines are written out in place.
 * Castka of the base class gets the name, position, kind and weight of an edit, while Text and
 * Ciara add captions and rules. After the last line Dokonci runs, and then the check box, the OK
 * button and the tab order are set.
 */
#include "reports/vat/REP_DPH_PriznanieVST_2025.h"

#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace {

using TDruh = TREP_DPH_PriznanieVST::TDruh;

constexpr int nZaklad = 372, nDan = 564, nKrok = 24, nSirka = 697, nVyskaRiadku = 21;

// A caption written upwards, beside the lines it belongs to.
class TOtocenyText : public QWidget {
public:
  TOtocenyText(const QString& sText, QWidget* pParent) : QWidget(pParent), sText(sText) {}

protected:
  // Moving the origin to the bottom left corner and turning by -90 degrees makes the x axis run
  // upwards. The rectangle therefore swaps the sides: a widget 16 wide and 45 high draws into a
  // rectangle 45 wide and 16 high.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, sText);
  }

private:
  QString sText;
};

QLabel* Text(QWidget* pRodic, const char* sText, int x, int y, int w, int h, bool bTucny = false) {
  auto* p = new QLabel(QString::fromUtf8(sText), pRodic);
  p->setGeometry(x, y, w, h);
  p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (bTucny) {
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
  }
  return p;
}

void Ciara(QWidget* pRodic, int y) {
  auto* p = new QFrame(pRodic);
  p->setFrameShape(QFrame::HLine);
  p->setFrameShadow(QFrame::Sunken);
  p->setGeometry(4, y, nSirka - 8, 2);
}

// The order is tied to the edit tables: entry i names the rate of row i in each group, so
// reordering it would relabel the amounts.
const char* const aSadzby[] = {"prvá znížená sadzba", "druhá znížená sadzba", "základná sadzba"};

// A supply group: its caption and a row per rate, each with its base and tax.
struct TSkupina {
  const char* sText;
  const char* aEdity[3][2];
};

// The last two groups share the line numbers 11 and 12 and differ by letter: R11, R9111 and R9112
// are 11, 11a and 11b, and the import group goes on with R9113 to R9115, 11c to 11e.
const TSkupina aSkupiny[] = {
    {"Dodanie tovaru a služby podľa\n§ 8 a 9 zákona a daň podľa § 81\nzákona",
     {{"R01", "R02"}, {"R9011", "R9021"}, {"R03", "R04"}}},
    {"Nadobudnutie tovaru\nv tuzemsku podľa § 11 a 11a\nzákona", {{"R05", "R06"}, {"R9051", "R9061"}, {"R07", "R08"}}},
    {"Tovar a služba, pri ktorých\npríjemca platí daň podľa § 69\nods. 2, 3 a 9 až 12 zákona",
     {{"R09", "R10"}, {"R9091", "R9101"}, {"R9092", "R9102"}}},
    {"Tovar, pri ktorom druhý\nodberateľ platí daň podľa\n§ 69 ods. 7 zákona",
     {{"R11", "R12"}, {"R9111", "R9121"}, {"R9112", "R9122"}}},
    {"Dovoz tovaru do tuzemska,\npri ktorom sa uhrádza daň\npodľa § 84a ods. 3 zákona",
     {{"R9113", "R9123"}, {"R9114", "R9124"}, {"R9115", "R9125"}}},
};

// A deduction group: three tax lines, one per rate, with the rate names in the
// base column.
struct TOdpocet {
  const char* sText;
  int nText;
  const char* sPodtext; // beside the rates, empty for none
  const char* aEdity[3];
  TDruh nDruh;
  bool bTucny;
};

const TOdpocet aOdpocty[] = {
    {"Odpočítanie dane celkom\npodľa § 49 až 52 a § 54 až 54d zákona", 16, "", {"R18", "R9181", "R19"},
     TDruh::Povoleny, true},
    {"podľa § 51 ods. 1 písm. a) zákona", 36, "", {"R20", "R9201", "R21"}, TDruh::Zakazany, false},
    {"podľa § 51 ods. 1\npísm. d) zákona", 36, "daň zaplatená colnému\norgánu v tuzemsku\npri dovoze tovaru",
     {"R22", "R9221", "R23"}, TDruh::Zakazany, false},
    {"", 36, "daň uplatnená platiteľom\ndane podľa § 84a ods. 3\nzákona pri dovoze tovaru\ndo tuzemska",
     {"R9231", "R9232", "R9233"}, TDruh::Zakazany, false},
};

} // namespace

TREP_DPH_PriznanieVST_2025::TREP_DPH_PriznanieVST_2025(QWidget* pParent)
    : TREP_DPH_PriznanieVST(TREP_DPH_PopisVST::Forma2025(), pParent) {
  MainScrollBox = new QScrollArea(this);
  MainScrollBox->setObjectName(QStringLiteral("MainScrollBox"));
  MainScrollBox->setGeometry(0, 0, 727, 761);
  MainScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MainScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The focus goes from the OK button straight to the lines, not to the box.
  MainScrollBox->setFocusPolicy(Qt::NoFocus);
  auto* pObsah = new QWidget;
  // The size is fixed, not derived from y: the last edits stand at y 1196, so added rows must stay
  // within 1315. The width leaves 30 pixels of the box's 727 for the vertical scroll bar, as there
  // is no horizontal one.
  pObsah->setFixedSize(nSirka, 1315);
  MainScrollBox->setWidget(pObsah);
  pPlocha = pObsah;
  nOdstupStitku = 44;
  bTucneStitky = true;

  int y = 8;
  for (const TSkupina& g : aSkupiny) {
    Text(pObsah, g.sText, 16, y, 168, 3 * nKrok);
    for (int i = 0; i < 3; ++i) {
      Text(pObsah, aSadzby[i], 188, y + 3 + i * nKrok, 136, nVyskaRiadku, true);
      Castka(g.aEdity[i][0], nZaklad, y + i * nKrok, TDruh::Zakazany, false);
      Castka(g.aEdity[i][1], nDan, y + i * nKrok, TDruh::Zakazany, false);
    }
    y += 3 * nKrok;
    Ciara(pObsah, y + 2);
    y += 8;
  }

  // Exempt supplies, with the two lines "of which" beside a turned caption.
  Text(pObsah,
       "Dodanie tovaru a služby, nadobudnutie tovaru a dovoz\ntovaru do tuzemska, pri ktorom sa uhrádza daň podľa\n"
       "§ 84a ods. 3 zákona, s oslobodením od dane",
       16, y, 310, 42);
  Castka("R13", nZaklad, y + 9, TDruh::Zakazany, false);
  auto* pVarovanie = Text(pObsah, "Tento formulár je\nvertikálne\nposúvateľlný !", 576, 416, 120, 48, true);
  pVarovanie->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  pVarovanie->setStyleSheet(QStringLiteral("color: red"));
  y += 44;
  auto* pZToho = new TOtocenyText(QStringLiteral("z toho:"), pObsah);
  pZToho->setGeometry(10, y, 16, 2 * nKrok - 3);
  Text(pObsah, "podľa § 43 ods. 1 a 4 zákona", 36, y + 3, 280, nVyskaRiadku);
  Castka("R14", nZaklad, y, TDruh::Zakazany, false);
  y += nKrok;
  Text(pObsah, "podľa § 46, 47 a § 48 ods. 8 zákona", 36, y + 3, 280, nVyskaRiadku);
  Castka("R15", nZaklad, y, TDruh::Zakazany, false);
  y += nKrok;
  Ciara(pObsah, y + 2);
  y += 8;

  Text(pObsah, "Daň podľa § 48ca ods. 2., § 48d ods. 15 a § 48e ods. 3, 6 a 8 zákona", 16, y + 3, 500,
       nVyskaRiadku);
  Castka("R16", nDan, y, TDruh::Povoleny, false);
  y += nKrok;
  Text(pObsah, "Daň celkom", 16, y + 3, 300, nVyskaRiadku, true);
  Castka("R17", nDan, y, TDruh::Vypocitany, true);
  y += nKrok;
  Ciara(pObsah, y + 2);
  y += 8;

  // The deductions by rate and what of them is paid to customs or claimed on import.
  const int yZToho = y + 2 * (3 * nKrok + 8);
  for (const TOdpocet& d : aOdpocty) {
    // A caption with a side text is 150 wide and from 36 ends at 186, just before the side text at
    // 188. Without one it may run to 4 pixels before the rates: 372 - 4 - 36 = 332 wide.
    if (*d.sText)
      Text(pObsah, d.sText, d.nText, y + 3, *d.sPodtext ? 150 : nZaklad - 4 - d.nText, 3 * nKrok - 6, d.bTucny);
    if (*d.sPodtext)
      Text(pObsah, d.sPodtext, 188, y + 3, 180, 3 * nKrok - 4);
    for (int i = 0; i < 3; ++i) {
      Text(pObsah, aSadzby[i], nZaklad, y + 3 + i * nKrok, 140, nVyskaRiadku, d.bTucny);
      Castka(d.aEdity[i], nDan, y + i * nKrok, d.nDruh, d.bTucny);
    }
    y += 3 * nKrok;
    // The two groups of tax paid on import belong together.
    if (d.aEdity[0] != aOdpocty[2].aEdity[0]) {
      // The third entry is recognised by its pointer, which no other entry of aOdpocty shares. It
      // gets neither rule nor gap, so its rows from 724 and those of the fourth from 796 follow
      // without a break.
      Ciara(pObsah, y + 2);
      y += 8;
    }
  }
  auto* pZToho2 = new TOtocenyText(QStringLiteral("z toho:"), pObsah);
  // yZToho skips the first two groups with their gaps, 564 + 160 = 724. Taking the last gap of 8
  // off y, now 876, ends the caption at 868 with the last row, 144 pixels in all.
  pZToho2->setGeometry(10, yZToho, 16, y - 8 - yZToho);

  Text(pObsah, "Rozdiel v základe dane a v dani podľa § 25 ods. 1 až 3,\n§ 65 ods. 10 a 11 zákona (+/-)", 16, y,
       310, 30);
  Castka("R24", nZaklad, y + 4, TDruh::Zakazany, false);
  Castka("R25", nDan, y + 4, TDruh::Zakazany, false);
  y += 32;
  Text(pObsah, "Rozdiel v základe dane a v dani podľa § 25a zákona\n(+/-)", 16, y, 310, 30);
  Castka("R26", nZaklad, y + 4, TDruh::Zakazany, false);
  Castka("R27", nDan, y + 4, TDruh::Zakazany, false);
  y += 32;
  const struct {
    const char *sText, *sEdit;
    TDruh nDruh;
  } aDalsie[] = {
      {"Oprava odpočítanej dane podľa § 53 a 53a zákona (+/-)", "R28", TDruh::Zakazany},
      {"Oprava odpočítanej dane podľa § 53b zákona (+/-)", "R29", TDruh::Zakazany},
      {"Odpočítanie dane pri registrácií platiteľa dane podľa § 55 zákona", "R30", TDruh::Povoleny},
      {"Vrátenie dane cestujúcim pri vývoze tovaru podľa § 60 zákona", "R31", TDruh::Povoleny},
  };
  for (const auto& r : aDalsie) {
    Text(pObsah, r.sText, 16, y + 3, 500, nVyskaRiadku);
    Castka(r.sEdit, nDan, y, r.nDruh, false);
    y += nKrok;
  }
  Ciara(pObsah, y + 2);
  y += 8;

  Text(pObsah, "Vlastná daňová povinnosť", 16, y + 3, 300, nVyskaRiadku, true);
  Castka("R32", nDan, y, TDruh::Vypocitany, true);
  y += nKrok;
  Text(pObsah, "Nadmerný odpočet", 16, y + 3, 190, nVyskaRiadku, true);
  const int yPodm = y;
  Castka("R33", nDan, y, TDruh::Vypocitany, true);
  y += nKrok;
  Text(pObsah, "Nadmerný odpočet odpočítaný od vlastnej danovej povinnosti podľa § 79 zákona", 16, y + 3, 500,
       nVyskaRiadku);
  Castka("R34", nDan, y, TDruh::Povoleny, false);
  y += nKrok;
  Text(pObsah, "Vlastná daňová povinnosť na úhradu", 16, y + 3, 300, nVyskaRiadku, true);
  Castka("R35", nDan, y, TDruh::Vypocitany, true);
  y += nKrok;
  Ciara(pObsah, y + 2);
  y += 8;

  Text(pObsah, "ÚDAJE DODATOČNÉHO\nDAŇOVÉHO PRIZNANIA", 16, y + 20, 200, 32, true);
  Text(pObsah, "Rozdiel oproti poslednej známej\nvlastnej danovej povinnosti\nalebo nadmernému odpočtu (+/-)",
       nZaklad - 44, y, 190, 44);
  Text(pObsah, "Daň na úhradu (+/-)", nDan - 44, y + 28, 177, 16);
  y += 48;
  Castka("R36", nZaklad, y, TDruh::Povoleny, false);
  Castka("R37", nDan, y, TDruh::Povoleny, false);

  Dokonci();
  // setParent moves a widget to 0, 0 and hides it, so the geometry and show() have to follow it.
  chkPodm->setParent(pObsah);
  chkPodm->setText(QStringLiteral("splnenie podmienok podľa § 79 ods. 2 zákona"));
  chkPodm->setGeometry(212, yPodm, 300, nVyskaRiadku);
  chkPodm->show();
  btnOk->setGeometry(68, 772, 589, 25);
  // The OK button first, then the lines in their order with the mark after line 32.
  QWidget* pPredosly = btnOk;
  for (const QString& sMeno : Mena()) {
    TSYS_CurrencyEdit* p = Edit(sMeno);
    setTabOrder(pPredosly, p);
    pPredosly = p;
    if (sMeno == QLatin1String("R32")) {
      setTabOrder(pPredosly, chkPodm);
      pPredosly = chkPodm;
    }
  }
  btnOk->setFocus();
}
