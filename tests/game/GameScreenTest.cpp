// Scenario tests of the game screen: questions played as a player plays them, on the generated
// content and the virtual clock.
#include "GameSupport.h"

#include "db/DbTestSupport.h"

#include "platform/Text.h"
#include "screens/frmMenu.h"
#include "screens/frmParabens.h"
#include "screens/frmPremio.h"

#include <algorithm>

namespace {

using gametest::Jogo;
using gametest::TempoAcabaQuando;
using Sons = std::vector<std::string>;

// Starts a game and climbs through all fifteen right answers. After each one it checks the sounds
// and the reset countdown. After the fifth and tenth answers it checks that the level rises. It
// ends with the sixteenth answer, the win.
TEST_F(Jogo, RightAnswersClimbTheLevelsFromTheirSecondRowToTheWin) {
    Comeca();
    // Starting a game leaves NovoJogo false. The first question is row 1 of the question list,
    // shown on both its label and its shadow label.
    EXPECT_FALSE(Sim(NovoJogo));
    EXPECT_EQ(J().lblPergunta.Caption(), Perguntas[1]);
    EXPECT_EQ(J().lblSombraPergunta.Caption(), Perguntas[1]);
    EXPECT_TRUE(Mostra(J().Image_Tempo.Picture(), Grafico("01")));
    EXPECT_TRUE(Mostra(J().Imagem_Valores.Picture(),
                       std::string(QV_GAME_DIR) + "/Package/Graficos/valores 01.bmp"));
    // Efeitos without a mark gives every effect since the start, so "qualaresposta" must be the
    // only sound so far.
    EXPECT_EQ(Efeitos(), Sons{"qualaresposta"});
    EXPECT_EQ(audio().Log().back(), "MMControl2 play");
    EXPECT_FALSE(J().lblMSG.Visible());

    // For each right answer q, the game moves on to question q+1 and counts one more status
    // screen. It plays the five sounds from the click to the next "qualaresposta" and stops
    // MMControl2 exactly once.
    for (int q = 1; q <= 15; ++q) {
        const auto marca = Marca();
        Acerta();
        ASSERT_TRUE(frmJogo.Loaded()) << q;
        EXPECT_EQ(NumPergunta, q + 1);
        EXPECT_EQ(statusVistos, q);
        EXPECT_EQ(Efeitos(marca),
                  (Sons{"click", "temcerteza", "tickone", "acerto", "qualaresposta"}));
        EXPECT_EQ(Conta("MMControl2 stop", marca), 1);
        // The new question starts its countdown at the first picture, nothing marked.
        EXPECT_TRUE(Mostra(J().Image_Tempo.Picture(), Grafico("01")));
        EXPECT_EQ(J().cronometro.Tempo, 1);
        EXPECT_EQ(J().confirmacao.Acao, 0);
        EXPECT_EQ(Mensagem(), "");
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(J().lblResposta[i].ForeColor(), 0xFFFFFFu);
            EXPECT_FALSE(J().Image_alt[i].Visible());
        }
        // After the fifth right answer the level becomes 2, and after the tenth it becomes 3.
        // Either way, the row counter is at 2, so the new level opens on its second row.
        if (q == 5 || q == 10) {
            EXPECT_EQ(Nivel, q == 5 ? 2 : 3);
            EXPECT_EQ(J().PerguntaAtual, 2);
            EXPECT_EQ(J().lblPergunta.Caption(), Perguntas[2]);
        }
    }
    // After fifteen right answers, question 16 shows the values picture numbered 16.
    EXPECT_TRUE(Mostra(J().Imagem_Valores.Picture(),
                       std::string(QV_GAME_DIR) + "/Package/Graficos/valores 16.bmp"));
    const auto marca = Marca();
    ClicaResposta(Certa());
    ClicaSim();
    // Winning plays "ganhou" instead of "qualaresposta". It adds no sixteenth status screen, sets
    // the prize index to 22 and hands over to the congratulations screen.
    EXPECT_EQ(Mensagem(), "GANHOU!!!");
    EXPECT_EQ(Efeitos(marca), (Sons{"click", "temcerteza", "tickone", "ganhou"}));
    EXPECT_EQ(statusVistos, 15);
    EXPECT_EQ(IndicePremio, 22);
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmParabens.Loaded());
}

// The throttle on frames must not hold back a question while its first sound blocks.
TEST_F(Jogo, EachQuestionIsOnScreenWhenItsFirstSoundBegins) {
    Comeca();
    // Records the caption of each of the seven questions asked: the first and the six that follow
    // right answers.
    std::vector<std::string> perguntas{J().lblPergunta.Caption()};
    for (int q = 1; q <= 6; ++q) {
        Acerta();
        perguntas.push_back(J().lblPergunta.Caption());
    }
    std::vector<std::string> vistas;
    for (const auto& efeito : audio().Effects()) {
        // Only the "qualaresposta" effects matter. The nth one must coincide with the nth recorded
        // question.
        if (efeito.path.find("qualaresposta") == std::string::npos) {
            continue;
        }
        const ui::HeadlessBackend::Frame* ultimo = nullptr;
        for (const auto& frame : backend().PresentedFrames()) {
            // Ticks are unsigned and may wrap. The difference is cast to a signed value so that a
            // frame counts as at or before the effect. For example, frame 0xFFFFFFFE against
            // effect 2 gives -4, which counts as before.
            if (static_cast<std::int32_t>(frame.at - efeito.at) <= 0) {
                ultimo = &frame;
            }
        }
        ASSERT_NE(ultimo, nullptr);
        const auto& legendas = ultimo->captions;
        // If the last frame presented when the sound began lacks the expected caption, an empty
        // string is pushed. The final vector comparison then names the question that was late.
        const std::string& esperada = perguntas[vistas.size()];
        vistas.push_back(std::find(legendas.begin(), legendas.end(), esperada) != legendas.end()
                             ? esperada
                             : "");
    }
    EXPECT_EQ(vistas, perguntas);
}

// The ladder closes by itself and by Space; either way the game screen comes back only with
// the next question on it.
TEST_F(Jogo, NoFrameShowsThePreviousQuestionOnceTheLadderHasCovered) {
    // The clock object lets the lambda in `relogio.acao` act at each pass of the virtual clock
    // while the game runs.
    gametest::Relogio relogio(backend());
    Comeca();
    // Clearing fechaStatus stops the support code from closing the status screen itself. The
    // ladder then closes by its own voice or by the Space pressed below.
    fechaStatus = false;
    const auto mostra = [](const ui::HeadlessBackend::Frame& frame, const std::string& texto) {
        return std::find(frame.captions.begin(), frame.captions.end(), texto) !=
               frame.captions.end();
    };
    bool feito = false;
    for (const bool espaco : {false, true}) {
        SCOPED_TRACE(espaco ? "closed by Space" : "closed by the voice");
        // Space well after the blink's last frame, when the next frame may go out at once.
        feito = false;
        // In the Space pass, the lambda waits for the status screen's sixth blink and records that
        // tick. It presses Space 20 ticks later, and only once, guarded by `feito`.
        relogio.acao = [this, espaco, &feito, piscou = std::uint32_t{0}]() mutable {
            if (!espaco || feito || !frmStatus.Loaded() || frmStatus->Piscadas < 6) {
                return;
            }
            if (piscou == 0) {
                piscou = backend().Ticks();
            } else if (backend().Ticks() - piscou >= 20) {
                feito = true;
                PressKey(' ');
            }
        };
        const std::string anterior = J().lblPergunta.Caption();
        // Only frames presented after this index belong to the answer being played in this pass.
        const std::size_t desde = backend().PresentedFrames().size();
        ClicaResposta(Certa());
        ClicaSim();
        RunFor(10000);
        ASSERT_FALSE(frmStatus.Loaded());
        ASSERT_EQ(feito, espaco);
        const std::string nova = J().lblPergunta.Caption();
        ASSERT_NE(nova, anterior);
        // The ladder's frames are those without captions.
        const auto& frames = backend().PresentedFrames();
        // The first caption-less frame is where the ladder appears. Every captioned frame after it
        // must already carry the new question and never the old one.
        const auto escada =
            std::find_if(frames.begin() + static_cast<std::ptrdiff_t>(desde), frames.end(),
                         [](const auto& f) { return f.captions.empty(); });
        ASSERT_NE(escada, frames.end()) << "the ladder was never presented";
        const auto volta =
            std::find_if(escada, frames.end(), [](const auto& f) { return !f.captions.empty(); });
        ASSERT_NE(volta, frames.end());
        for (auto f = volta; f != frames.end(); ++f) {
            EXPECT_FALSE(mostra(*f, anterior)) << "frame at " << f->at;
            EXPECT_TRUE(mostra(*f, nova)) << "frame at " << f->at;
        }
    }
}

TEST_F(Jogo, StopOnTheSecondQuestionKeepsTheFirstStep) {
    Comeca();
    Acerta();
    const auto marca = Marca();
    // The stop button asks for confirmation first (Acao 6). Yes on the second question ends with
    // prize index 2 and opens the prize screen with the countdown stopped.
    ClicaParar();
    EXPECT_EQ(J().confirmacao.Acao, 6);
    EXPECT_EQ(Mensagem(), "TEM CERTEZA?");
    ClicaSim();
    EXPECT_EQ(Mensagem(), "PAROU!");
    EXPECT_EQ(Efeitos(marca), (Sons{"tickone", "temcerteza", "tickone", "parar"}));
    EXPECT_EQ(IndicePremio, 2);
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmPremio.Loaded());
    EXPECT_FALSE(J().cronometro.Timer_Tempo.Enabled());
}

// Three games are played: wrong on the first question, wrong on the second, and wrong on the
// sixteenth. The first and last leave prize index 0. Only the first returns to the menu without
// the prize screen.
TEST_F(Jogo, WrongAnswersKeepHalfButNothingOnTheFirstAndTheLast) {
    Comeca();
    ClicaResposta(Errada());
    ClicaSim();
    EXPECT_EQ(Mensagem(), "ERROU!");
    EXPECT_EQ(IndicePremio, 0);
    EXPECT_TRUE(frmMenu.Loaded());
    EXPECT_FALSE(frmPremio.Loaded());
    // The menu is unloaded so that the next Comeca starts from the same state as the first.
    frmMenu->Unload();

    Comeca();
    Acerta();
    auto marca = Marca();
    ClicaResposta(Errada());
    ClicaSim();
    EXPECT_EQ(Efeitos(marca), (Sons{"click", "temcerteza", "tickone", "errar"}));
    EXPECT_EQ(IndicePremio, 1);
    EXPECT_TRUE(frmPremio.Loaded());
    frmPremio->Unload();

    Comeca();
    for (int q = 1; q <= 15; ++q) {
        Acerta();
    }
    // Fifteen right answers put the game on question 16, the last one.
    ASSERT_EQ(NumPergunta, 16);
    ClicaResposta(Errada());
    ClicaSim();
    EXPECT_EQ(IndicePremio, 0);
    EXPECT_TRUE(frmPremio.Loaded());
    EXPECT_FALSE(frmMenu.Loaded());
}

// Picture 12 is still shown at 23999 ms. At 24000 ms picture 13 appears with "tempoacabando".
// Picture 21 is reached by 41999 ms, and at 42000 ms the time runs out, playing "tempoesg" and
// returning to the menu.
TEST_F(Jogo, AQuestionLeftAloneEndsAt42SecondsWithTheLastPictureShown) {
    Comeca();
    const auto marca = Marca();
    RunFor(23999);
    EXPECT_TRUE(Mostra(J().Image_Tempo.Picture(), Grafico("12")));
    EXPECT_EQ(Efeitos(marca), Sons{});
    RunFor(1);
    EXPECT_TRUE(Mostra(J().Image_Tempo.Picture(), Grafico("13")));
    EXPECT_EQ(Efeitos(marca), Sons{"tempoacabando"});
    // This brings the total run time to 41999 ms, one tick before the time-out.
    RunFor(41999 - 24000);
    EXPECT_TRUE(frmJogo.Loaded());
    EXPECT_TRUE(Mostra(J().Image_Tempo.Picture(), Grafico("21")));
    RunFor(1);
    EXPECT_EQ(Mensagem(), "FIM DO TEMPO");
    EXPECT_TRUE(Mostra(J().Image_Tempo.Picture(), Grafico("21")));
    EXPECT_EQ(Efeitos(marca), (Sons{"tempoacabando", "tempoesg"}));
    EXPECT_GE(Conta("MMControl2 stop", marca), 1);
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmMenu.Loaded());
    EXPECT_EQ(IndicePremio, 0);
}

// A time-out does not keep the first step as stopping does. The prize screen opens with index 0.
TEST_F(Jogo, TimeOutAfterTheFirstStepOpensThePrizeScreenWithNothingWon) {
    Comeca();
    Acerta();
    RunFor(42000);
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmPremio.Loaded());
    EXPECT_EQ(IndicePremio, 0);
}

// A click marks answer 1 in the marked color and shows its marker image. Every answer's pointer
// becomes the arrow while "TEM CERTEZA?" waits.
TEST_F(Jogo, NoAfterAnAnswerReopensTheQuestionWhileTheCountdownRuns) {
    Comeca();
    ClicaResposta(1);
    EXPECT_EQ(J().lblResposta[1].ForeColor(), 0x00FFFFu);
    EXPECT_TRUE(J().Image_alt[1].Visible());
    EXPECT_EQ(J().lblResposta[3].MousePointer(), ui::vbArrow);
    EXPECT_EQ(Mensagem(), "TEM CERTEZA?");
    EXPECT_EQ(J().lblMSGSombra.Caption(), "TEM CERTEZA?");

    // Pending: another answer is not taken, the stage keeps the mark and offers yes and no.
    const auto marca = Marca();
    // While the confirmation is pending, a click on another answer makes no sound and leaves the
    // chosen answer at 1.
    ClicaResposta(2);
    EXPECT_EQ(Efeitos(marca), Sons{});
    EXPECT_EQ(J().confirmacao.RespostaEscolhida, 1);
    // During the confirmation, hovering over the stop button does not light it, but hovering over
    // yes lights botao[0].
    Move(320, 400);
    RunFor(1);
    EXPECT_FALSE(J().botao[2].Visible());
    EXPECT_EQ(J().lblResposta[1].ForeColor(), 0x00FFFFu);
    Move(150, 400);
    RunFor(1);
    EXPECT_TRUE(J().botao[0].Visible());

    // No clears everything the click set and keeps the countdown running. Two more seconds move
    // Tempo from 1 to 2.
    ClicaNao();
    EXPECT_EQ(J().confirmacao.Acao, 0);
    EXPECT_EQ(J().lblResposta[1].ForeColor(), 0xFFFFFFu);
    EXPECT_FALSE(J().Image_alt[1].Visible());
    EXPECT_EQ(J().lblResposta[3].MousePointer(), ui::vbCustom);
    EXPECT_EQ(Mensagem(), "");
    EXPECT_TRUE(J().cronometro.Timer_Tempo.Enabled());
    RunFor(2000);
    EXPECT_EQ(J().cronometro.Tempo, 2);

    // After No, a different answer can be chosen.
    ClicaResposta(2);
    EXPECT_EQ(J().confirmacao.RespostaEscolhida, 2);
    EXPECT_EQ(J().lblResposta[2].ForeColor(), 0x00FFFFu);
}

// A click made while a waited sound holds the events back counts where it was made, however
// the pointer moved before it is handled: onto another answer, or off the answers.
TEST_F(Jogo, AQueuedClickMarksTheAnswerItWasMadeOn) {
    Comeca();
    // The click is queued at answer 1. The pointer then moves to answer 3 or to y 440, off the
    // answers, before the click is handled. Both cases must still mark answer 1.
    for (const float depois : {ALTURA_RESPOSTA[3], 440.0f}) {
        const auto [x, y] = NoPalco(100, depois);
        Clica(100, ALTURA_RESPOSTA[1]);
        Move(100, depois);
        // MovePointer places the backend's pointer at the new spot, so the handler sees the
        // pointer away from where the click was made.
        backend().MovePointer({x, y, x, y});
        RunFor(1);
        EXPECT_NE(J().confirmacao.Acao, 0);
        EXPECT_EQ(J().confirmacao.RespostaEscolhida, 1);
        EXPECT_TRUE(J().Image_alt[1].Visible());
        EXPECT_FALSE(J().Image_alt[3].Visible());
        // 122 + 84 + 30 is the same point over no that the win test uses as 206 + 30.
        const auto [naoX, naoY] = NoPalco(122 + 84 + 30, 400);
        backend().MovePointer({naoX, naoY, naoX, naoY});
        ClicaNao();
        ASSERT_EQ(J().confirmacao.Acao, 0);
    }
}

// The yes of a right answer returns only after the next question has been asked; an answer
// clicked there before "qualaresposta" stays pending.
TEST_F(Jogo, AnAnswerClickedAsTheNextQuestionIsAskedOutlivesTheYesBeforeIt) {
    gametest::Relogio relogio(backend());
    Comeca();
    fechaStatus = false;
    // As soon as the status screen appears, the lambda closes it and clicks answer 3 once. That
    // click is handled only after question 2 is asked.
    relogio.acao = [this, feito = false]() mutable {
        if (!feito && frmStatus.Loaded()) {
            feito = true;
            frmStatus->Unload();
            Clica(100, ALTURA_RESPOSTA[3]);
        }
    };
    ClicaResposta(Certa());
    ClicaSim();
    RunFor(10);
    ASSERT_EQ(NumPergunta, 2);
    // The queued click is pending on question 2. A further click on answer 1 is ignored, and yes
    // still lights under the pointer.
    EXPECT_EQ(J().confirmacao.Acao, 1);
    EXPECT_EQ(J().confirmacao.RespostaEscolhida, 3);
    EXPECT_EQ(Mensagem(), "TEM CERTEZA?");
    ClicaResposta(1);
    EXPECT_FALSE(J().Image_alt[1].Visible());
    Move(122 + 30, 400);
    RunFor(1);
    EXPECT_TRUE(J().botao[0].Visible());
}

// No after stop restores the answers' custom pointer. A confirmed stop on the first question gives
// prize index 0 and returns to the menu.
TEST_F(Jogo, StopAsksFirstAndNoTakesItBack) {
    Comeca();
    ClicaParar();
    EXPECT_EQ(J().confirmacao.Acao, 6);
    EXPECT_EQ(J().lblResposta[1].MousePointer(), ui::vbArrow);
    ClicaNao();
    EXPECT_EQ(J().confirmacao.Acao, 0);
    EXPECT_EQ(J().lblResposta[1].MousePointer(), ui::vbCustom);
    ClicaParar();
    ClicaSim();
    EXPECT_EQ(Mensagem(), "PAROU!");
    EXPECT_EQ(IndicePremio, 0);
    EXPECT_TRUE(frmMenu.Loaded());
}

TEST_F(Jogo, StopStillLitWhenAnAnswerIsChosenEndsTheGameWithoutAsking) {
    Comeca();
    Acerta();
    // Lighting the stop button and then clicking an answer with no move in between leaves stop
    // lit. A click on it then ends the game with only "tickone" and "parar", without asking.
    Move(320, 400);
    RunFor(1);
    ASSERT_TRUE(J().botao[2].Visible());
    // Straight from the stop button onto an answer: the stage sees no move in between.
    ClicaResposta(1);
    ASSERT_TRUE(J().botao[2].Visible());
    const auto marca = Marca();
    ClicaParar();
    EXPECT_EQ(Efeitos(marca), (Sons{"tickone", "parar"}));
    EXPECT_EQ(Mensagem(), "PAROU!");
    EXPECT_EQ(IndicePremio, 2);
    EXPECT_TRUE(frmPremio.Loaded());
}

TEST_F(Jogo, KeysWorkWhileAConfirmationIsPendingAndLeaveIt) {
    Comeca();
    ClicaResposta(3);
    EXPECT_FALSE(J().prog[0].Visible());
    // This key press shows the seven test buttons, prog[0] to prog[6], even with a confirmation
    // pending.
    PressKey('8', 1, '*');
    RunFor(1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(J().prog[i].Visible());
    }
    // Space switches ModoTela to 1 and puts the window in the normal state. Enter and the same key
    // press then hide the test buttons, and the answer's confirmation is still pending.
    PressKey(' ');
    RunFor(1);
    EXPECT_EQ(ModoTela, 1);
    EXPECT_EQ(J().WindowState(), ui::vbNormal);
    PressKey(13);
    PressKey('8', 1, '*');
    RunFor(1);
    EXPECT_FALSE(J().prog[6].Visible());
    EXPECT_EQ(J().confirmacao.Acao, 1);
    EXPECT_EQ(Mensagem(), "TEM CERTEZA?");
}

// The backend turns one key press into a key-down and a typed character: the status screen
// closes on the first, and the second is not the game screen's.
TEST_F(Jogo, SpaceClosingTheStatusScreenLeavesTheDisplayModeAlone) {
    gametest::Relogio relogio(backend());
    Comeca();
    fechaStatus = false;
    const auto modo = ModoTela;
    // Space is pressed once, as soon as the status screen appears. Closing that screen must use up
    // the press, so the display mode stays as it was.
    relogio.acao = [this, feito = false]() mutable {
        if (!feito && frmStatus.Loaded()) {
            feito = true;
            PressKey(' ');
        }
    };
    ClicaResposta(Certa());
    ClicaSim();
    RunFor(10);
    EXPECT_FALSE(frmStatus.Loaded());
    EXPECT_EQ(NumPergunta, 2);
    EXPECT_EQ(ModoTela, modo);
}

TEST_F(Jogo, HoverTintsTheAnswerUnderThePointerAndOffersStopAndTheCorners) {
    Comeca();
    // Hover tints an answer with 0xE8C8C8 and returns the previous one to 0xFFFFFF.
    Move(100, ALTURA_RESPOSTA[1]);
    RunFor(1);
    EXPECT_EQ(J().lblResposta[1].ForeColor(), 0xE8C8C8u);
    Move(100, ALTURA_RESPOSTA[2]);
    RunFor(1);
    EXPECT_EQ(J().lblResposta[1].ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(J().lblResposta[2].ForeColor(), 0xE8C8C8u);
    // Over the question nothing lights and the answers whiten.
    Move(400, 90);
    RunFor(1);
    EXPECT_EQ(J().lblResposta[2].ForeColor(), 0xFFFFFFu);
    Move(320, 400);
    RunFor(1);
    EXPECT_TRUE(J().botao[2].Visible());
    EXPECT_FALSE(J().botao[0].Visible());
    // Point (625, 44) lights ImagemControl[0] and puts out stop. Point (420, 240) lights Ajuda[0]
    // and puts out the corner.
    Move(625, 44);
    RunFor(1);
    EXPECT_FALSE(J().botao[2].Visible());
    EXPECT_TRUE(J().ImagemControl[0].Visible());
    Move(420, 240);
    RunFor(1);
    EXPECT_FALSE(J().ImagemControl[0].Visible());
    EXPECT_TRUE(J().Ajuda[0].Visible());
}

TEST_F(Jogo, WindowModeDragsOverTheQuestionButNotFromAnAnswer) {
    Comeca();
    // Space enters window mode, where dragging is possible.
    PressKey(' ');
    RunFor(1);
    ASSERT_EQ(ModoTela, 1);
    const int esquerda = J().Left();
    const auto [qx, qy] = NoPalco(400, 90);
    backend().Push({ui::InputEvent::Kind::MouseDown, qx, qy, 1, 0, 0});
    backend().Push({ui::InputEvent::Kind::MouseMove, qx + 10, qy + 5, 1, 0, 0});
    backend().Push({ui::InputEvent::Kind::MouseUp, qx + 10, qy + 5, 1, 0, 0});
    RunFor(1);
    // A drag of 10 stage pixels moves Left by 150, which is 15 units per pixel.
    EXPECT_EQ(J().Left(), esquerda + 10 * 15);
    const auto [ax, ay] = NoPalco(100, ALTURA_RESPOSTA[4]);
    // A press that starts on an answer followed by a move leaves Left where the first drag put it.
    backend().Push({ui::InputEvent::Kind::MouseDown, ax, ay, 1, 0, 0});
    RunFor(1);
    backend().Push({ui::InputEvent::Kind::MouseMove, ax + 10, ay, 1, 0, 0});
    RunFor(1);
    EXPECT_EQ(J().Left(), esquerda + 10 * 15);
}

TEST_F(Jogo, TestButtonsShowTheAnswerAskTheNextRowAndPauseTheCountdown) {
    Comeca();
    PressKey('8', 1, '*');
    RunFor(1);
    // "Re" shows the right alternative's number in the message.
    Clica(90, 8); // "Re"
    RunFor(1);
    EXPECT_EQ(Mensagem(), "RESPOSTA= " + std::to_string(Certa()));
    Clica(180, 8); // "Te"
    // "Te" pauses the countdown, so 60000 ms pass with no time-out, well beyond the 42000 ms
    // limit.
    RunFor(60000);
    EXPECT_TRUE(frmJogo.Loaded());
    // "PrxPerg" shows row 2 with a fresh countdown, while NumPergunta stays at 1.
    Clica(130, 8); // "PrxPerg"
    RunFor(1);
    EXPECT_EQ(J().PerguntaAtual, 2);
    EXPECT_EQ(NumPergunta, 1);
    EXPECT_EQ(J().lblPergunta.Caption(), Perguntas[2]);
    EXPECT_EQ(J().cronometro.Tempo, 1);
}

TEST_F(Jogo, ListingShowsEveryQuestionOfTheDatabaseAndLeavesTheStore) {
    Comeca();
    const auto antes = Perguntas;
    PressKey('8', 1, '*');
    RunFor(1);
    Clica(220, 8); // "Todas Perg"
    RunFor(1);
    const auto& caixas = backend().Messages();
    ASSERT_FALSE(caixas.empty());
    // The listing opens one message box per question, numbered from "Linha Excel=1" up. The
    // message shows the total count. Neither the question store nor the current row changes.
    EXPECT_EQ(Mensagem(), "TOT.PERG.=" + std::to_string(caixas.size()));
    EXPECT_EQ(caixas.front().text, "Linha Excel=1");
    EXPECT_EQ(caixas.back().text, "Linha Excel=" + std::to_string(caixas.size()));
    EXPECT_EQ(Perguntas, antes);
    EXPECT_EQ(J().PerguntaAtual, 1);
}

// The countdown runs on under the listing's boxes: a time-out there ends the game once, and
// the listing stops at the box that was open.
TEST_F(Jogo, TimeOutUnderTheListingsBoxEndsTheGameAndTheListing) {
    Comeca();
    PressKey('8', 1, '*');
    RunFor(1);
    // The next box is answered with 0, and Enter is pushed for 45000 ms later. The box therefore
    // stays open past the 42000 ms time-out.
    backend().AnswerNext(0);
    backend().PushAt(backend().Ticks() + 45000, {ui::InputEvent::Kind::KeyDown, 0, 0, 0, 0, 13});
    const auto marca = Marca();
    Clica(220, 8); // "Todas Perg"
    RunFor(1);
    // Only the first box was shown, and the time-out sounds play once.
    EXPECT_EQ(backend().Messages().size(), 1u);
    EXPECT_EQ(Efeitos(marca), (Sons{"tempoacabando", "tempoesg"}));
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmMenu.Loaded());
}

// ---- Display ----

// A text of `n` letters "m" and `k` letters "i" at 14 points whose one-line width is `largura`.
std::string TextoDeLargura(int largura, float pontos) {
    // Tries n "m"s followed by k "i"s, for n and k from 0 to 59, until one string has exactly the
    // requested bold width. It returns an empty string if none does, and the callers assert
    // against that case.
    for (int n = 0; n < 60; ++n) {
        for (int k = 0; k < 60; ++k) {
            const std::string t = std::string(static_cast<std::size_t>(n), 'm') +
                                  std::string(static_cast<std::size_t>(k), 'i');
            if (ui::TextWidth(t, ui::Font{pontos, true}) == largura) {
                return t;
            }
        }
    }
    return "";
}

TEST_F(Jogo, AnswerFittingFindsTheLargestSizeBelow262PixelsAndLowersSmallerOnes) {
    Comeca();
    auto& r = J().lblResposta;
    auto& s = J().lblRespSombra;
    const auto poe = [&](const std::string& texto, std::int16_t linha) {
        ASSERT_TRUE(Step([&] { J().exibicao.PoeAlternativa(texto, linha); }));
    };
    // 261 pixels must stay at 14 pt, while 262 must shrink. The limit is strict: text must be
    // narrower than 262.
    const std::string cabe = TextoDeLargura(261, 14);
    const std::string justo = TextoDeLargura(262, 14);
    ASSERT_FALSE(cabe.empty());
    ASSERT_FALSE(justo.empty());
    // At 14 pt, row 1 sits at Top 172 and its shadow 2 pixels lower, at 174.
    poe(cabe, 1);
    EXPECT_EQ(r[1].FontSize(), 14);
    EXPECT_EQ(r[1].Top(), 172);
    EXPECT_EQ(s[1].Top(), 174);
    EXPECT_EQ(s[1].Caption(), cabe);
    poe(justo, 2);
    EXPECT_LT(r[2].FontSize(), 14);
    EXPECT_EQ(r[2].Top(), 215);
    EXPECT_EQ(s[2].FontSize(), r[2].FontSize());

    // The first size at which a text fits decides its place.
    const std::string longo(25, 'm');
    int primeira = 14;
    // This repeats the search for the largest size, from 14 pt down to 6 pt, that brings 25 "m"s
    // under 262 pixels. Requiring 6 to 10 pt makes row 3 test a deeper shrink than the one-step
    // case of row 2.
    while (primeira >= 6 &&
           ui::TextWidth(longo, ui::Font{static_cast<float>(primeira), true}) >= 262) {
        --primeira;
    }
    ASSERT_LE(primeira, 10);
    ASSERT_GE(primeira, 6);
    poe(longo, 3);
    EXPECT_EQ(r[3].FontSize(), primeira);
    EXPECT_EQ(r[3].Top(), 258);
    EXPECT_EQ(s[3].Top(), 260);

    const std::string enorme(200, 'm');
    // Row 4 is refilled three times, and only the last text counts. Text that fits at no size ends
    // at 6 pt, Top 296, width 261.
    poe(cabe, 4);
    poe(justo, 4); // 13 or 12 pt: two pixels down
    poe(enorme, 4);
    EXPECT_EQ(r[4].FontSize(), 6);
    EXPECT_EQ(r[4].Top(), 296);
    EXPECT_EQ(s[4].Top(), 298);
    EXPECT_EQ(r[4].Width(), 261);

    // An empty text fits at once and brings row 1 back to 14 pt and Top 172.
    poe("", 1);
    EXPECT_EQ(r[1].FontSize(), 14);
    EXPECT_EQ(r[1].Top(), 172);
}

TEST_F(Jogo, LayoutAfterLoadingAndMessagesInCapitals) {
    Comeca();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(J().lblResposta[i].Left(), 88);
        EXPECT_EQ(J().lblRespSombra[i].Left(), 90);
        EXPECT_EQ(J().Image_alt[i].Left(), 30);
    }
    EXPECT_EQ(J().Image_alt[3].Top(), 251);
    EXPECT_EQ(J().Image_alt[4].Top(), 292);
    EXPECT_FALSE(J().lblResposta[0].Visible());
    EXPECT_EQ(J().lblMSGSombra.Left(), J().lblMSG.Left() + 1);
    EXPECT_EQ(J().lblMSGSombra.Top(), J().lblMSG.Top() + 1);
    // The message is upper-cased letter by letter, accented letters included, on both the label
    // and its shadow.
    ASSERT_TRUE(Step([&] { J().exibicao.MostraMensagem("Ação é già"); }));
    EXPECT_EQ(Mensagem(), "AÇÃO É GIÀ");
    EXPECT_EQ(J().lblMSGSombra.Caption(), "AÇÃO É GIÀ");
    // An empty message still leaves lblMSG visible.
    ASSERT_TRUE(Step([&] { J().exibicao.MostraMensagem(""); }));
    EXPECT_TRUE(J().lblMSG.Visible());
}

// ---- The game ends once ----

// A level without rows says so while the fifth question's countdown still runs: a time-out
// under that message ends the game once, and the right answer goes no further.
TEST_F(Jogo, TimeOutUnderTheMissingLevelsMessageEndsTheGameOnce) {
    // Nine questions for level 1 and nine for level 3, with level 2 left without rows. The fifth
    // right answer must move to level 2 and find nothing there.
    std::vector<dbtest::Question> perguntas;
    for (int i = 1; i <= 9; ++i) {
        for (int nivel : {1, 3}) {
            const std::string q = std::to_string(nivel) + "-" + std::to_string(i);
            perguntas.push_back({nivel, nivel * 100 + i, {q, q + "a", q + "b", q + "c", q + "d"}});
        }
    }
    WriteFile("perguntas.txt", dbtest::ToLines(perguntas));
    std::filesystem::create_directories(Folder() + "graficos");
    const auto escrito =
        dbtest::WriteDatabase(Folder() + "perguntas.txt", Folder() + "graficos/bot_sc.bmp");
    ASSERT_EQ(escrito.status, 0) << escrito.output;
    // PastaGraficos points at the folder where the generated database was written.
    PastaGraficos = Folder() + "graficos/";

    Comeca();
    for (int q = 1; q <= 4; ++q) {
        Acerta();
    }
    ClicaResposta(Certa());
    // The missing-level box is answered with 0, and Enter is pushed for 45000 ms later. The
    // time-out therefore falls while the box is open.
    backend().AnswerNext(0);
    backend().PushAt(backend().Ticks() + 45000, {ui::InputEvent::Kind::KeyDown, 0, 0, 0, 0, 13});
    const auto marca = Marca();
    ClicaSim();
    RunFor(1000);
    ASSERT_EQ(backend().Messages().size(), 1u);
    EXPECT_EQ(backend().Messages()[0].text, "Dados não encontrados!");
    EXPECT_EQ(Efeitos(marca), (Sons{"tickone", "tempoacabando", "tempoesg"}));
    // Only the four earlier status screens were seen, and the game ends once: prize index 0 on the
    // prize screen.
    EXPECT_EQ(statusVistos, 4);
    EXPECT_EQ(IndicePremio, 0);
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmPremio.Loaded());
}

// The win's end waits 999 ms; meanwhile the keys and the corner buttons work, and nothing on
// the stage plays the game: not an answer, not the stop button left lit from before the
// answer, not a test button, and the pointer over no lights nothing.
TEST_F(Jogo, KeysAndCornerButtonsWorkWhileTheWinEnds) {
    gametest::Relogio relogio(backend());
    Comeca();
    // Setting NumPergunta to 16 makes the next right answer the win without playing fifteen
    // questions.
    NumPergunta = 16;
    const auto modo = ModoTela;
    PressKey('8', 1, '*');
    Move(320, 400); // stop lights, and neither the answer nor yes puts it out
    RunFor(1);
    bool pararAceso = false;
    // When "GANHOU!!!" first shows, the lambda records whether stop is still lit. It then tries
    // the corner button, a wrong answer, stop, "PrxPerg", hovering over no, and Space.
    relogio.acao = [this, &pararAceso, feito = false]() mutable {
        if (!feito && Mensagem() == "GANHOU!!!") {
            feito = true;
            pararAceso = J().botao[2].Visible();
            Move(615 + 10, 38 + 6);
            Clica(615 + 10, 38 + 6);
            Clica(100, ALTURA_RESPOSTA[Errada()]);
            Clica(320, 400);
            Clica(130, 8);       // "PrxPerg"
            Move(206 + 30, 400); // over no
            PressKey(' ');
        }
    };
    const auto marca = Marca();
    ClicaResposta(Certa());
    ClicaSim();
    RunFor(2000);
    // Of those inputs, only the display mode change and the one "wood" sound take effect. The row
    // stays at 1, no stays dark, and the win still reaches index 22 and the congratulations
    // screen.
    EXPECT_TRUE(pararAceso);
    EXPECT_NE(ModoTela, modo);
    EXPECT_EQ(Efeitos(marca), (Sons{"click", "temcerteza", "tickone", "ganhou", "wood"}));
    EXPECT_EQ(Mensagem(), "GANHOU!!!");
    EXPECT_FALSE(J().botao[1].Visible());
    EXPECT_EQ(J().PerguntaAtual, 1);
    EXPECT_EQ(IndicePremio, 22);
    EXPECT_TRUE(frmParabens.Loaded());
}

TEST_F(Jogo, TimeOutDuringTheBlinkOfYesEndsTheGameAsATimeOutOnly) {
    gametest::Relogio relogio(backend());
    Comeca();
    ClicaResposta(Certa());
    // The time-out is made to fall once yes is disabled during its blink. Only "tickone" and
    // "tempoesg" sound, the question is not advanced, and five more seconds add nothing.
    TempoAcabaQuando(relogio, backend(), J(), [this] { return !J().botao[0].Enabled(); });
    const auto marca = Marca();
    ClicaSim();
    EXPECT_EQ(Mensagem(), "FIM DO TEMPO");
    EXPECT_EQ(Efeitos(marca), (Sons{"tickone", "tempoesg"}));
    EXPECT_EQ(NumPergunta, 1);
    EXPECT_EQ(statusVistos, 0);
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmMenu.Loaded());
    RunFor(5000);
    EXPECT_EQ(Efeitos(marca), (Sons{"tickone", "tempoesg"}));
}

TEST_F(Jogo, TimeOutDuringTheLevelLoadAfterTheFifthQuestion) {
    gametest::Relogio relogio(backend());
    Comeca();
    for (int q = 1; q <= 4; ++q) {
        Acerta();
    }
    ClicaResposta(Certa());
    // The time-out falls as Nivel becomes 2. By then NumPergunta is 6, but the prize is 0.
    TempoAcabaQuando(relogio, backend(), J(), [] { return Nivel == 2; });
    const auto marca = Marca();
    ClicaSim();
    EXPECT_EQ(NumPergunta, 6);
    EXPECT_EQ(Mensagem(), "FIM DO TEMPO");
    EXPECT_EQ(Efeitos(marca), (Sons{"tickone", "tempoesg"}));
    EXPECT_EQ(statusVistos, 4);
    EXPECT_EQ(IndicePremio, 0);
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmPremio.Loaded());
}

TEST_F(Jogo, TimeOutOnTheWrongAnswerPathLeavesTheWrongAnswersEnd) {
    gametest::Relogio relogio(backend());
    Comeca();
    Acerta();
    // The time-out falls once "ERROU!" shows. The wrong answer's end still wins: prize index 1 and
    // the prize screen.
    TempoAcabaQuando(relogio, backend(), J(), [this] { return Mensagem() == "ERROU!"; });
    ClicaResposta(Errada());
    const auto marca = Marca();
    ClicaSim();
    EXPECT_EQ(J().cronometro.Tempo, 22);
    EXPECT_EQ(Mensagem(), "ERROU!");
    EXPECT_EQ(Efeitos(marca), (Sons{"tickone", "errar"}));
    EXPECT_EQ(IndicePremio, 1);
    EXPECT_FALSE(frmJogo.Loaded());
    EXPECT_TRUE(frmPremio.Loaded());
}

TEST_F(Jogo, TimeOutWhileTheClickOnAnAnswerSoundsOrTheQuestionIsPendingEndsTheGame) {
    {
        gametest::Relogio relogio(backend());
        Comeca();
        // The first block lets the time run out while the answer click's sound plays. The second
        // lets it run out while the answer waits for confirmation. Both return to the menu.
        TempoAcabaQuando(relogio, backend(), J(), [this] { return J().confirmacao.Acao == 1; });
        ClicaResposta(2);
        EXPECT_EQ(Mensagem(), "FIM DO TEMPO");
        EXPECT_FALSE(J().Image_alt[2].Visible());
        EXPECT_TRUE(frmMenu.Loaded());
        frmMenu->Unload();
    }
    Comeca();
    ClicaResposta(2);
    RunFor(42000);
    EXPECT_EQ(Mensagem(), "FIM DO TEMPO");
    EXPECT_TRUE(frmMenu.Loaded());
}

} // namespace
