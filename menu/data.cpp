#include "menu/data.hpp"

namespace nubelia {

const std::array<MenuEntry, 15>& MenuEntries() {
    static constexpr std::array<MenuEntry, 15> kEntries{{
        {'A', "A ->  COORDENADAS TERRESTRES", "lizo1"},
        {'B', "B ->  ESTA[\\ES DO ANO", "lizo2"},
        {'C', "C ->  FUSOS HORA'RIOS", "lizo3"},
        {'D', "D ->  POSI[]O DO SOL", "lizo6"},
        {'E', "E ->  ACELERA[]O DE CORIOLIS", "lizo4"},
        {'F', "F ->  RADIA[]O SOLAR", "lizo7"},
        {'G', "G ->  TEMPERATURA DO AR", "lizo5"},
        {'H', "H ->  PRESS]O ATMOSFE'RICA", "lizo9"},
        {'I', "I ->  UMIDADE DO AR", "lizo8"},
        {'J', "J ->  FI'SICA DE NUVENS", "lizo13"},
        {'K', "K ->  EQUILI'BRIO ATMOSFE'RICO", "lizo12"},
        {'L', "L ->  VENTOS E CIRCULA[]O", "lizo10"},
        {'M', "M ->  MASSAS DE AR E FRENTES", "lizo11"},
        {'X', "X ->  ENCERRAR", ""},
        {'Z', "Z ->  APRESENTA[]O", ""},
    }};
    return kEntries;
}

}  // namespace nubelia
