/*
 * Builds Sarvo's two fixed Portuguese texts: the instructions and the description of the program.
 * Each is one string, made by window::JoinLines from a list of lines. The functions keep no state
 * and can be called in any order; sarvo_window.cpp hands both to the family's menu code.
 */
#include "programs/sarvo/help_texts.h"

namespace sarvo::resistance {

// Several lines here describe what the calculation does: only domains 3 and 4, etac not applied,
// the table written to Sarvo.txt. If the calculation or ReportFile::kFileName changes, these lines
// must change with it.
std::string HelpText() {
    return window::JoinLines({
        "Altere os campos da Entrada de Dados conforme seu caso;",
        "Passe o mouse por cima dos dados para ver as notações;",
        "Use o separador decimal da sua configuração do Windows;",
        "Use TAB para mudar os campos de entrada de dados;",
        "As1 e As2 é a soma de todas as barras da camada;",
        "Clique em Calcular para imprimir a tabela na pasta do programa;",
        "O arranjo é satisfatório se NRd => NSd e MRd => MSd;",
        "As letras gregas foram substituídas assim:",
        "Ep=Epsilon; Dt=Delta; Sg=Sigma e Gm=Gama;",
        "Esta versão calcula somente os domínios 3 e 4, gravados em Sarvo.txt;",
        "Para os domínios 1 a 5 e a verificação de NSd e MSd, use o Sarvo Diagrama;",
        "Para pilares sob flexão composta oblíqua, use o Sarvo Pilar;",
        "Acima de C40 a NBR 6118:2023 reduz a tensão do concreto pelo fator etac;",
        "O Sarvo Diagrama aplica etac; este programa não o aplica;",
        "Clique Sair para fechar o programa;",
        "Fale conosco em caso de dúvidas.",
    });
}

// The indented lines continue the "Versão 2" line, so their leading blanks are part of the text.
// The ten data it names match the ten boxes that modRun reads.
std::string AboutText() {
    return window::JoinLines({
        "Programa Sarvo Flexão Composta Normal",
        "Versão 2: Dados fck, fyk, Gamac, Gamas, bw, h, d', As1, As2",
        "                e Deltax o programa imprime uma tabela de e, NRd,",
        "                MRd, deformações específicas, tensões e resultantes",
        "                no aço e no concreto para valores de x = Deltax até",
        "                d = h - d' para o incremento Deltax dado",
        "                Cálculo pela NBR-6118/2023 Domínios 3 e 4",
        "                Seção retangular",
        "Revisão: 3.0 03/07/2024",
        "Desenvolvimento: equipe do projeto Sarvo",
        "Contato: pelo repositório do projeto Sarvo",
    });
}

}  // namespace sarvo::resistance
