#include "menu/texts.hpp"

namespace nubelia::menu_texts {

const std::string_view kColourDisplays =
    "#ESTE SOFTWARE FOI DESENVOLVIDO PARA MONITORES DE"
    "#16 CORES. NELES, TODAS AS FIGURAS, OS MAPAS E OS"
    "#GRA'FICOS APARECEM COM AS CORES COM QUE FORAM"
    "#PROJETADOS.";

const std::string_view kFourColourDisplays =
    "#EM MONITORES DE 4 CORES, COLORIDOS OU"
    "#MONOCROMA'TICOS, O PROGRAMA FUNCIONA DA MESMA"
    "#FORMA, MAS PARTE DA INFORMA[]O GRA'FICA SE PERDE,"
    "#POIS AS 16 CORES SE REDUZEM A 4 CORES OU A TONS DE"
    "#CINZA.";

const std::string_view kProgramName = "###ZENITRO";

const std::string_view kWhatItIsFor =
    " E' UM PROGRAMA QUE COMPLEMENTA AS AULAS"
    "#SOBRE A ATMOSFERA EM CURSOS DE GRADUA[]O E DE"
    "#PO'S-GRADUA[]O. E' U'TIL A PROFESSORES E A ESTUDANTES"
    "#DAS CIE^NCIAS ATMOSFE'RICAS.";

const std::string_view kConditions =
    "#AS INSTITUI[\\ES DE ENSINO PODEM UTILIZAR ESTE"
    "#SOFTWARE NAS SEGUINTES CONDI[\\ES:";

const std::string_view kConditionItems =
    "#  - USO LIVRE SOMENTE PARA O ENSINO, VEDADA A"
    "#    DISTRIBUI[]O A TERCEIROS SEM O CONSENTIMENTO"
    "#    POR ESCRITO DOS AUTORES;"
    "#  - CADASTRO COMO INSTITUI[]O USUA'RIA JUNTO AO"
    "#    FABRICANTE.";

// The block starts on the page's frame; two blanks bring its first line to
// the margin where the line breaks start the others.
const std::string_view kMakerAddress =
    "  NUBELIA SOFTWARE EDUCACIONAL LTDA."
    "#CAIXA POSTAL 1013"
    "#37990-000  AURORA - MG"
    "#BRASIL";

}  // namespace nubelia::menu_texts
