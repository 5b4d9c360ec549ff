#pragma once
// The player's input in a running world, the game controller's only state: taps select,
// dragging the world pans the camera, dragging the selected unit, the selected row or the
// actor being placed moves it tile by tile, a pinch or the right mouse button zooms, and the
// keys E, R, D and F press the HUD's commands. A small state machine updated once per frame.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/StateBase.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "input/SelectionHud.h"

class GameActor;

class GameState : public engine::ComponentT<GameState, StateBase> {
 public:
  enum class eGameState : std::uint8_t { Idle = 0, CameraMove = 1, UnitMove = 2, ZoomOut = 3 };

  static constexpr float kMinSize = 3.5f;
  static constexpr float kMaxSize = 12;
  // How far the camera may be panned.
  static constexpr float kMinCameraX = -75, kMaxCameraX = 10, kMinCameraZ = -10, kMaxCameraZ = 75;
  // Camera keys: world units a second along each axis, and zoom (orthographic size) a second.
  static constexpr float kKeyPanSpeed = 6;
  static constexpr float kKeyZoomSpeed = 6;

  // Camera, selection and drags go on while the game is paused.
  GameState() { runsWhilePaused = true; }

  void Init(GameController* controller) override;
  void Update() override;

  // The HUD's Row and Rotation buttons.
  void OnRow();
  void OnRotation();

  eGameState CurrState() const { return currState; }
  float Size() const { return size; }
  // The HUD in use: the window's when it has one, else the input state's own selection.
  InputHud* Hud() const { return hud; }

 private:
  void Idle();
  void CameraMove();
  void UnitMove();
  void ZoomOut();

  // Idle's parts: a press being watched (tap or drag?), and a new press or touch.
  void WatchPress(engine::Vector2 pointer);
  void StartTouch(engine::Vector2 pointer);
  void StartMousePress(engine::Vector2 pointer);
  void PollKeys();
  // The arrow keys pan and + / - zoom while held, at a steady speed whatever the frame rate.
  void PollCameraKeys();
  // The zoom, kept within its limits and applied to the main camera.
  void SetSize(float value);
  // The actor the press at startMousePosition would drag, or null.
  GameActor* DragTarget() const;
  // The ground point under a screen point, or nothing.
  static std::optional<engine::Vector3> GroundPoint(engine::Vector2 screen);
  // The actor behind the hit object, if any.
  static GameActor* ActorOf(engine::GameObject* object);
  // Places the actor on the centre of a tile and puts it on the grid there with compulsion.
  static void MoveTo(GameActor* actor, int tileX, int tileY);
  // The selection bounce: the actor grows by about 5 % and is back after about 0.2 s.
  static engine::Routine SelectedAction(engine::Handle<GameActor> actor);

  eGameState currState = eGameState::Idle;
  bool isDown = false;
  bool isUIDown = false;
  engine::Vector2 startMousePosition;
  engine::Vector3 startMovePosition;
  int startTileX = 0;
  int startTileY = 0;
  std::array<std::optional<engine::Vector2>, 2> oldTouchPositions;
  float size = 5;
  InputHud* hud = nullptr;
  // The actors held still when the current unit drag began: they take part again when it
  // ends, even if the selection ended meanwhile (a row member died).
  std::vector<engine::Handle<GameActor>> held;
  // The selection while the game has no HUD window.
  SelectionHud ownHud;
};
