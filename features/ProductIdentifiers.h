/*
 * Declares four groups of shared string constants that other units use to name and compare drives.
 * The extern matters: a const at namespace scope is otherwise private to its unit, and here it
 * makes the names refer to one object each across the program. A new name needs a declaration here
 * and a definition in the source file, or units that use it fail to link. The nested namespaces
 * keep short names such as Generic or M2 from colliding with other code, so callers must qualify
 * them or import the group they want.
 */
#pragma once

#include <string>

// Names of the maker's drive products, OEMs, protocols and form factors. Each is one exported
// std::string defined in ProductIdentifiers.cpp, built during static initialisation in the
// order products, OEMs, protocols, form factors: never read them from another static initialiser.
// A name is its value with blanks written as "_"; some values carry an "_" of their own.

// Drive product code names; the feature library matches them letter for letter.
namespace zol::features::product_identifiers::morva_ssd::products {
// The list is in text order, ignoring case, with digits before "_" and "_" before letters; keep to
// it when adding a name, so that near-duplicates end up side by side and are easy to spot.
extern const std::string Altavesk;
// The name alone does not settle the value: the "_" here may stand for a blank or be part of the
// text. Take the spelling from the definition before comparing with a literal or writing the value
// to data.
extern const std::string Altavesk_Refresh;
extern const std::string Altavesk_TG;
extern const std::string Ardivance;
// Joined without "_", unlike Altavesk_Refresh. The spelling differs from family to family, so a
// product name cannot be put together by adding a fixed suffix to the family name.
extern const std::string ArdivanceRefresh;
extern const std::string ArdivanceRefresh2;
extern const std::string ArdivanceRefresh2535;
extern const std::string ArdivanceRefresh535;
extern const std::string ArdivanceRefreshBinary;
extern const std::string ArdivanceRefreshBinary535;
extern const std::string Bravostin;
extern const std::string Bremmitar;
extern const std::string Bremmitar_X8;
extern const std::string Cobbrelin;
extern const std::string CobbrelinRefresh;
extern const std::string Ebbendrow;
extern const std::string Farnquill;
extern const std::string Farnquill_Refresh;
// The doubled suffix is deliberate in the sense that it marks a separate entry beside Farnquill
// and Farnquill_Refresh; shortening it would clash with the line above.
extern const std::string Farnquill_Refresh_Refresh;
extern const std::string Fjellomar;
extern const std::string Fjellomar_HD;
extern const std::string Fjellomar_M2;
extern const std::string Fornibel;
extern const std::string Gaskarone;
extern const std::string Gaskarone760;
extern const std::string Gaskarone_DC;
extern const std::string Gaskarone_E;
extern const std::string Halvistra;
extern const std::string Halvistra_Refresh;
extern const std::string Haskenby;
extern const std::string Hollarim;
// Stands before Imbrevar_3 because the order is by character, "1" before "3", and not by number.
extern const std::string Imbrevar_10;
extern const std::string Imbrevar_3;
extern const std::string ImbrevarSE_HD;
extern const std::string ImbrevarSE_L95;
extern const std::string ImbrevarSE_L95_E;
extern const std::string Jorrimak;
extern const std::string Juniveld;
extern const std::string Juniveld_DP;
extern const std::string Juniveld_M2;
extern const std::string Juniveld_Refresh;
extern const std::string Kappelrun;
extern const std::string KappelrunPro;
extern const std::string Kelvadine;
extern const std::string Keswindle;
extern const std::string Keswindle540;
extern const std::string Keswindle_DC;
extern const std::string Keswindle_E;
extern const std::string Keswindle_Refresh;
extern const std::string KeswindleBinary;
extern const std::string KeswindleBinary540;
extern const std::string Kilvaroon;
extern const std::string Kilvaroon_Plus;
extern const std::string Lorquith;
extern const std::string Lorquith_2;
extern const std::string Lorquith_SLC;
extern const std::string Lurkavel;
extern const std::string Lurkavel_TG;
extern const std::string Miskarro;
extern const std::string Miskarro_Brevvick;
extern const std::string Miskarro_Plus;
extern const std::string Mossquard;
extern const std::string Nessivar;
extern const std::string Norrapine;
extern const std::string Oskavel;
extern const std::string Ossravel;
// Ossravel is the beginning of this name and of the two after it, so a test for a leading
// "Ossravel" would accept all four. Compare whole strings to tell them apart.
extern const std::string Ossravel545;
extern const std::string Ossravel_DC;
extern const std::string Ossravel_E;
extern const std::string Pimmerwold;
extern const std::string Plovandi;
extern const std::string Pomrisk;
extern const std::string Quessaly;
extern const std::string Quistova;
extern const std::string Rookmaren;
extern const std::string Rookmaren_Refresh;
extern const std::string Sardomel;
extern const std::string Sivvenor;
extern const std::string Stoverun;
// Upper-case MM here, but lower-case mm in the form factors SFF_7mm and _7mm. std::string
// comparison is case-sensitive, so text from one group does not fit the other.
extern const std::string Stoverun_7MM;
extern const std::string Stoverun_DP;
extern const std::string Stoverun_M2;
// There is no Stoverun_Refresh in the list; the single refresh is spelled StoverunRefresh, and
// only the double one has the "_".
extern const std::string Stoverun_Refresh_Refresh;
extern const std::string Stoverun_X8;
extern const std::string StoverunRefresh;
extern const std::string StoverunRefresh_DP;
extern const std::string StoverunRefresh_M2;
extern const std::string StoverunRefresh_QLC;
extern const std::string StoverunRefresh_QLC_16k_IU;
extern const std::string Thrommel;
extern const std::string Tollerike;
extern const std::string Tovrenn;
extern const std::string Trevasket;
extern const std::string Trossivard_G2;
extern const std::string Ulvorra;
extern const std::string Vantrelle;
extern const std::string Vantrelle600;
extern const std::string Vantrelle_DC;
extern const std::string Vantrelle_E;
extern const std::string Vindelro;
extern const std::string Vollimar;
extern const std::string Welkaro;
extern const std::string Welkaro_Refresh;
extern const std::string Wendrasil;
extern const std::string Wimbrask_Plus_DP;
extern const std::string Yostermund;
extern const std::string Yostermund3;
extern const std::string Zelvaney;
extern const std::string Zelvaney_HD;
extern const std::string Zelvaney_M2;
extern const std::string Zelvaney_Oppeltra;
} // namespace zol::features::product_identifiers::morva_ssd::products

// Equipment makers drives are built for, plus retail-channel and generic drives.
namespace zol::features::product_identifiers::morva_ssd::oems {
extern const std::string Arvenholt;
extern const std::string Belquist;
extern const std::string Corvanta;
extern const std::string Drelmont;
extern const std::string Estravane;
extern const std::string Fenwarde;
extern const std::string Galdurex;
extern const std::string Halvorne;
extern const std::string Istrelle;
extern const std::string Jantovia;
extern const std::string Korriwen;
extern const std::string Lumbrecht;
extern const std::string Maravolt;
extern const std::string Nordquell;
extern const std::string Orvistane;
extern const std::string Pellacor;
extern const std::string Quinthar;
extern const std::string Rosvenik;
extern const std::string Sabrevane;
extern const std::string Tolmaris;
extern const std::string Ulrendor;
// This entry and Generic name no equipment maker and stand after the alphabetical part, so code
// that takes each entry of the group for a maker must handle these two apart.
extern const std::string Retail;
extern const std::string Generic;
} // namespace zol::features::product_identifiers::morva_ssd::oems

// Drive protocols.
namespace zol::features::product_identifiers::morva_ssd::protocols {
extern const std::string ATA;
// Written in capitals throughout; text with the usual spelling "NVMe" does not compare equal to
// "NVME".
extern const std::string NVME;
extern const std::string SCSI;
extern const std::string SXP;
extern const std::string UART;
} // namespace zol::features::product_identifiers::morva_ssd::protocols

// Form factors; each value equals its name, a leading "_" included.
namespace zol::features::product_identifiers::morva_ssd::form_factor {
extern const std::string AIC;
extern const std::string E1;
extern const std::string EDSFF_1U_Long;
extern const std::string EDSFF_Short;
// M2 and M_2 are two different strings, "M2" and "M_2". An equality test against one misses drives
// labelled with the other, so code that means either must check both.
extern const std::string M2;
extern const std::string M_2;
extern const std::string M_2_110mm;
extern const std::string M_2_2080;
extern const std::string Ruler;
extern const std::string SFF;
extern const std::string SFF_7mm;
extern const std::string SiP;
extern const std::string U_2_15mm;
// The leading "_" is there because a C++ identifier cannot start with a digit. An "_" followed by
// a digit is reserved only in the global namespace, so these names are allowed here but must not
// be moved out of their namespace.
extern const std::string _2242;
extern const std::string _2280;
// Since the value equals the name, it is "_2_5" and not "2.5"; it also differs from "_2_5in" on
// the next line.
extern const std::string _2_5;
extern const std::string _2_5in;
extern const std::string _7mm;
extern const std::string x4_AIC;
extern const std::string x8;
extern const std::string x8_AIC;
} // namespace zol::features::product_identifiers::morva_ssd::form_factor
