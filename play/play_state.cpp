#include "play/play_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <utility>

#include "platform/console.h"
#include "platform/encoding.h"
#include "platform/aim_input.h"
#include "platform/seam.h"
#include "play/play_frame.h"
#include "play/scope_outline.h"
#include "play/results.h"
#include "score/result_record.h"
#include "sound/effect.h"
#include "states/gamesystem.h"
#include "states/mouse_codes.h"
#include "states/progress.h"
#include "world/angle.h"
#include "world/random.h"
#include "world/saturating.h"
#include "world/stage_install.h"
#include "world/stage_reader.h"
#include "world/tama.h"

namespace {

// The music is restarted every this many ticks: 110 seconds of play.
constexpr std::int32_t music_period = 1100;
constexpr std::int32_t stage_clear_banner_ticks = 30;

// The aim's limits in degrees.
constexpr double yaw_limit = 45;
constexpr double pitch_low = -60;
constexpr double pitch_high = 20;

// Movements are summed in steps of 2^-32 pixel, the resolution of the raw
// motion the window system reports. Every sum of such steps within the aim's
// range is exact in a double, so the aim does not depend on how a movement is
// cut up or in which order its parts come, and a move and its exact reverse
// bring the view back bit for bit.
constexpr int step_bits = 32;
// Larger movements are no mouse's; the bound keeps every sum exact.
constexpr double max_step_px = 1 << 16;

double to_steps(double px) { return std::ldexp(std::nearbyint(std::ldexp(px, step_bits)), -step_bits); }

double in_steps(double px) { return to_steps(std::clamp(px, -max_step_px, max_step_px)); }

// Turns are worked out in tenths of a degree per count: 2 at 0.2 degrees a
// count, which gives the turn of 2 px / 10 the game has always had, bit for
// bit, and at 0.1 exactly half of it.
double tenths_per_count(double degrees_per_count) { return degrees_per_count * 10.0; }

double degrees(double px, double tenths) { return tenths * px / 10.0; }

// The counts that turn the aim by `limit` degrees, in whole steps.
double limit_in_counts(double limit, double tenths) { return to_steps(limit * 10.0 / tenths); }

// The aim in degrees for `counts` held within [low, high] degrees: a limit
// reached is the limit exactly, though its counts were rounded to steps.
double aim_degrees(double counts, double tenths, double low, double high) {
  if (counts <= limit_in_counts(low, tenths)) return low;
  if (counts >= limit_in_counts(high, tenths)) return high;
  return std::clamp(degrees(counts, tenths), low, high);
}

}  // namespace

void Play_State::state_init(Gamesystem* sys) {
  std::ifstream file(sys->stagefile);
  if (!file.is_open()) {
    platform::console_line("file error");
    std::exit(-1);
  }
  // The whole text is kept: courses are small, and a replay carries it.
  std::ostringstream text;
  text << file.rdbuf();
  begin_course(text.str(), sys);
}

void Play_State::begin_course(const std::string& text, Gamesystem* sys) {
  start_random_state = random15_state();
  course_text = text;
  stagein.clear();
  stagein.str(course_text);
  stagenum = read_stage_count(stagein);
  field.combo = 0;
  ammo = 0;
  stage = 0;
  shots = 0;
  field.lives = 5;
  yaw = 0;
  pitch = 0;
  aim_x = 0;
  aim_y = 0;
  turn = 0;
  eye = {0, 6, 0};
  field.hits = 0;
  platform::aim_input().start_aiming();
  buttaiinit();
  finished = false;
  allclear = false;
  if (firstinitfrag) {
    field.tick = 1;
    initscope();
    firstinitfrag = false;
  }
  ticks_played = 0;
  if (listener != nullptr) listener->course_started(*this, *sys);
}

void Play_State::resume_ticks(std::int32_t tick) {
  if (firstinitfrag) {
    initscope();
    firstinitfrag = false;
  }
  field.tick = tick;
}

void Play_State::heard(const replay::Input& input) {
  if (listener != nullptr) listener->input(*this, input);
}

void Play_State::buttaiinit() {
  const StageSection section = read_stage_section(stagein);
  ammo = saturating_add(ammo, section.bullets);
  install_stage_section(section, field);
}

void Play_State::mouse(int button, int state, int, int, Gamesystem*) {
  // A shot goes where the movements made before its press have turned the
  // view: when the game is late, movements made after the press have come
  // in too, and wait for the next tick or frame.
  for (const platform::PointerMotion& movement : platform::aim_input().follow_to_button(button, state == button_down)) {
    turn_view(movement.dx, movement.dy);
  }
  if (button != left_button || state != button_down) return;
  replay::Input click;
  click.tick = ticks_played;
  click.kind = replay::InputKind::click;
  heard(click);
  if (ammo <= 0 || finished) {
    play_effect("kara.wav");
    return;
  }
  fire();
}

void Play_State::fire() {
  std::unique_ptr<tama> bullet(new (std::nothrow) tama);
  if (bullet == nullptr) {
    platform::aim_input().stop_aiming();
    platform::console_line("メモリ割り当てエラー");
    std::exit(-1);
  }
  play_effect("shot.wav");
  shots += 1;
  ammo -= 1;
  bullet->life = 1.0;
  bullet->pos = eye;
  bullet->size = 0.3;
  bullet->accel = 0.0;
  const double y = rad(yaw);
  const double p = rad(pitch);
  bullet->vel = {bullet_speed * std::sin(y) * std::cos(p), bullet_speed * -std::sin(p),
                 bullet_speed * -std::cos(y) * std::cos(p)};
  bullet->prevpos = bullet->pos;
  bullet->slices = 10;
  bullet->kind = 0;
  bullet->pattern = 0;
  bullet->syoki();
  field.buttai_insert(std::move(bullet));
}

void Play_State::mouse_move(int _x, int _y, Gamesystem* sys) {
  for (const platform::PointerMotion& movement : platform::aim_input().moved(_x, _y, sys->width, sys->height)) {
    turn_view(movement.dx, movement.dy);
  }
}

void Play_State::follow_aim() {
  for (const platform::PointerMotion& movement : platform::aim_input().follow()) {
    turn_view(movement.dx, movement.dy);
  }
}

void Play_State::turn_view(double dx, double dy) {
  replay::Input aim;
  aim.tick = ticks_played;
  aim.kind = replay::InputKind::aim;
  aim.dx = dx;
  aim.dy = dy;
  heard(aim);
  const double across = tenths_per_count(aim_sensitivity.degrees_per_count);
  const double up = across * aim_sensitivity.vertical_factor;
  // The aim may have been set directly (a new course, a test): go on from it.
  if (yaw != aim_degrees(aim_x, across, -yaw_limit, yaw_limit)) aim_x = to_steps(yaw * 10.0 / across);
  if (pitch != aim_degrees(aim_y, up, pitch_low, pitch_high)) aim_y = to_steps(pitch * 10.0 / up);
  const double rise = aim_sensitivity.invert_vertical ? -dy : dy;
  aim_x = std::clamp(aim_x + in_steps(dx), -limit_in_counts(yaw_limit, across), limit_in_counts(yaw_limit, across));
  aim_y = std::clamp(aim_y + in_steps(rise), limit_in_counts(pitch_low, up), limit_in_counts(pitch_high, up));
  yaw = aim_degrees(aim_x, across, -yaw_limit, yaw_limit);
  pitch = aim_degrees(aim_y, up, pitch_low, pitch_high);
}

void Play_State::keyboard(unsigned char key, int, int, Gamesystem* sys) {
  const bool quits = key == 27 || key == 'q' || key == 'Q';
  const bool answers = finished && (key == 'y' || key == 'Y' || key == 'n' || key == 'N');
  if (quits || answers) {
    replay::Input pressed;
    pressed.tick = ticks_played;
    pressed.kind = replay::InputKind::key;
    pressed.key = key;
    heard(pressed);
  }
  if (quits) {
    platform::aim_input().stop_aiming();
    std::exit(0);
  }
  if (!finished) return;
  if (key == 'y' || key == 'Y') {
    field.buttai_del();
    state_init(sys);
  } else if (key == 'n' || key == 'N') {
    field.buttai_del();
    sys->nowstate = state_transfer(MENU);
  }
}

void Play_State::timer(int, Gamesystem* sys) {
  follow_aim();
  if (field.tick % music_period == 0) sys->bgm.Play();
  field.tick = (field.tick + 1) % 2147483647;
  ticks_played += 1;
  if (finished) return;

  if (field.stageend()) {
    if (stage + 1 == stagenum) {
      allclear = true;
      if (keep_results && sys->clearlevel < sys->level + 1) {
        // A failed write keeps the old file; the course still counts as done.
        write_progress_file(progress_file_name, sys->level + 1);
        sys->clearlevel = sys->level + 1;
      }
      finished = true;
    } else {
      platform::console_line("ステージクリア");
      field.clearcount = stage_clear_banner_ticks;
      stage += 1;
      field.buttai_del();
      buttaiinit();
    }
  }
  if (field.lives <= 0) finished = true;
  field.move();
  if (finished) end_course(sys);
}

void Play_State::end_course(Gamesystem* sys) {
  // The results screen: the pointer is free to leave the window.
  platform::aim_input().stop_aiming();
  if (keep_results) {
    const std::int32_t rate = hit_rate(field.hits, shots);
    const clData record = result_record(stage, rate, platform::to_sjis(rank_title(stage).ranked));
    sys->score.inputdata(record);
    sys->score.outputdata();
  }
  // After the ranking has taken the result, which decides what is kept.
  if (listener != nullptr) listener->course_finished(*this);
}

void Play_State::display(Gamesystem* sys) { draw_frame(sys, nullptr, hud_values(*sys)); }

void Play_State::display(Gamesystem* sys, const Figure_Painter& figures, const HudValues& texts) {
  draw_frame(sys, &figures, texts);
}

void Play_State::draw_frame(Gamesystem* sys, const Figure_Painter* figures, const HudValues& texts) {
  // The frame shows every movement made up to now.
  follow_aim();
  play_frame().draw(*this, sys, figures, texts);
}

void Play_State::scoredisplay(Gamesystem* sys) { play_frame().draw_texts(sys, hud_values(*sys)); }

HudValues Play_State::hud_values(const Gamesystem& sys) const {
  HudValues values;
  values.finished = finished;
  values.allclear = allclear;
  values.stage = stage;
  values.ammo = ammo;
  values.shots = shots;
  values.tick = field.tick;
  values.clearcount = field.clearcount;
  values.lives = field.lives;
  values.combo = field.combo;
  values.hits = field.hits;
  values.level = sys.level;
  return values;
}

namespace {

const Play_Frame no_frame;
Seam<const Play_Frame> frames(no_frame);

}  // namespace

const Play_Frame* set_play_frame(const Play_Frame* frame) { return frames.install(frame); }

const Play_Frame& play_frame() { return frames.get(); }
