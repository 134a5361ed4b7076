#pragma once
#include <QStringList>
#include <vector>

struct TREP_DPFOBUdaje;

// The type B return as the tax authority's XML: one writer for every tax year whose
// form differs from the newest one only in what its version record says; every
// element in its order, filled from the dialog's values or with the form's fixed
// value, or left empty; every text escaped.
class TREP_DPFOBXml {
public:
  // A row of the former years' loss table or one of its neighbours: a group with the
  // year sRok and the empty rows of sUdaje ("r02 r03 r04"), or with sRok null a leaf
  // that is empty, or with bStrata the loss claimed this year.
  struct TStrata {
    const char* sNazov;
    const char* sRok = nullptr;
    const char* sUdaje = nullptr;
    bool bStrata = false;
  };
  // Who the children are written for: the newest form's four children under r33 and
  // the single further child r34; the four children followed by r34udajeDalsieDeti;
  // the spa care group under r33 with the four children, each with kupelnaStarostlivost,
  // under r34 and r35udajeDalsieDeti after them.
  enum class TDeti { DietaADalsie, DalsieDeti, Kupele };

  // What a tax year's form differs in; the newest year's row is the form as it stands.
  struct TVerzia {
    int nRok = 0;
    bool bNerezidentSkupina = false;  // the non-resident's group of four, else a leaf "0"
    TDeti eDeti{};
    bool bR34a = false;
    const char* sUroky = nullptr;     // the group of the bonus on mortgage interest
    int nUrokyPoloziek = 0;           // its children, 3 to 5
    // Between the children and tabulka1: "@" is the interest group, "*name" the
    // element of the employment base, other names empty elements.
    const char* sPredTabulkou = nullptr;
    bool bMikrodanovnik = false;      // mikrodanovnikPar2w written
    bool bOds1a2ZoSadzby = false;     // vydavkyPar6ods11_ods1a2 from the 15 % box, else "0"
    int nTabulka1a = 0;               // rows of tabulka1a
    int nPrvy6 = 0;                   // number of the first of the eight §6 elements after tabulka1b
    std::vector<TStrata> aStraty;     // what stands between the §6 elements and r55
    bool bR76 = false;                // r76, r76a, r76b before r77
    bool bDanVzdy = false;            // r116, r118, r124 written also when 0.00
    bool bR116a = false, bR117ab = false, bR146a = false;
    bool bPodielDaneVSkupine = false; // the share of tax as groups r151 and r153, else the older block
    bool bR152Adresa = false;         // the older block's r152 with the legal form and address
    const char* sPocet = nullptr;     // the element after osobitneZaznamy and its value
    const char* sPocetHodnota = nullptr;
    bool bPril1b = false, bPril1c = false, bPril3 = false;
    const char* sPodielyNaZisku = nullptr;
    // The forms up to 2017: their own frame (the declaration "utf-8", hlavicka and
    // telo at the margin) and the body's older numbering; the fields below say how
    // these four forms differ among themselves.
    bool bDo2017 = false;
    int nTabulka1 = 13;          // rows of tabulka1, the second §6 row the one before the last three
    bool bPocetMesiacov = false; // vydavkyPar6ods10_ods1a2pocMes and _ods4pocMes written
    bool bPoistenie6 = true;     // vydavkyPoistPar6ods11_ods1a2 the insurance paid, else empty
    bool bPoradie2014 = false;   // §7 and §8 right after the §6 elements, the losses after them
    int nTabulka3 = 19;          // rows of tabulka3: the last one §8, the one before it without s2
    int nPosun = 0;              // how much higher the lines from the tax on are numbered (2016: 11)
    bool bSid = false;           // sid in the receiver's group of the share of tax
    bool bSuhlasZasl = true;     // suhlasZaslUdaje in that group
    bool bDruhPrimuPis = true;   // druhPrimuPis in each record of income abroad
    bool bBankaLenIban = true;   // bankovyUcet holds IBAN only, else also the domestic account
    int nPoistenieSP = 11;       // the element of socZdravPoistenie with the social insurance
    // The forms 2018 and 2019: the older frame, the newer forms' lines up to r77, then
    // lines of their own up to r143; some lines stand where the tax authority's own
    // files have them, not at their depth (sNavyse: two blanks more in 2019).
    bool b2018 = false;
    const char* sNavyse = "";
    // The two recreation lines after the records of income abroad, indented so; none when null.
    const char* sRekreacia = nullptr;
  };

  // The form of tax year nRok; null when the year has none here.
  static const TVerzia* Verzia(int nRok);
  static QStringList Riadky(const TVerzia& v, const TREP_DPFOBUdaje& u);
};
