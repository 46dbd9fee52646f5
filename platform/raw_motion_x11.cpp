#include "platform/raw_motion_x11.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>

// Xlib's hook for the unpacking of an extension's events (Xlibint.h, which
// is not for programs to include whole).
struct _xEvent;
using Unpack_Cookie = Bool (*)(Display*, XGenericEventCookie*, _xEvent*);
extern "C" Unpack_Cookie XESetWireToEventCookie(Display* display, int extension, Unpack_Cookie proc);

namespace platform {
namespace {

// Movements kept while nobody takes them; the oldest go.
constexpr std::size_t max_pending = 4096;
// Button events noted and not yet handled; the oldest go.
constexpr std::size_t max_buttons = 64;

int ignore_error(Display*, XErrorEvent*) { return 0; }

// The toolkit reads its button events as XInput2 events. Each is noted, with
// its server time, as Xlib unpacks it, which is before the toolkit hands it
// on: the toolkit then reports them one by one, in the same order.
struct Button_Event {
  int button;  // as the toolkit numbers it: the X button less one
  bool down;
  std::uint32_t time;
};

struct Button_Times {
  Unpack_Cookie unpack = nullptr;  // libXi's own
  bool noting = false;
  std::deque<Button_Event> events;
};

// Never destroyed: Xlib may unpack an event as late as the process ends.
Button_Times& button_times() {
  static Button_Times* times = new Button_Times;
  return *times;
}

Bool note_button_event(Display* display, XGenericEventCookie* cookie, _xEvent* wire) {
  Button_Times& times = button_times();
  const Bool unpacked = times.unpack(display, cookie, wire);
  if (!unpacked || !times.noting || cookie->data == nullptr) return unpacked;
  if (cookie->evtype != XI_ButtonPress && cookie->evtype != XI_ButtonRelease) return unpacked;
  const auto& event = *static_cast<const XIDeviceEvent*>(cookie->data);
  if (times.events.size() == max_buttons) times.events.pop_front();
  times.events.push_back({event.detail - 1, cookie->evtype == XI_ButtonPress, static_cast<std::uint32_t>(event.time)});
  return unpacked;
}

// Wraps libXi's unpacking on the toolkit's connection, once libXi has its
// own there (the toolkit asks for XInput2 events when it makes the window).
void note_button_events_of(Display* toolkit, int xi_opcode) {
  Button_Times& times = button_times();
  if (times.unpack != nullptr) return;
  const Unpack_Cookie libxi = XESetWireToEventCookie(toolkit, xi_opcode, note_button_event);
  if (libxi == nullptr) {
    // Nobody unpacks XInput2 events there: the toolkit reads none.
    XESetWireToEventCookie(toolkit, xi_opcode, nullptr);
    return;
  }
  times.unpack = libxi;
}

void note_button_events(bool on) {
  Button_Times& times = button_times();
  if (times.noting == on) return;
  times.noting = on && times.unpack != nullptr;
  times.events.clear();
}

constexpr long window_motion_masks =
    PointerMotionMask | ButtonMotionMask | Button1MotionMask | Button2MotionMask | Button3MotionMask |
    Button4MotionMask | Button5MotionMask | PointerMotionHintMask;

}  // namespace

RawMotionX11::~RawMotionX11() {
  note_button_events(false);
  if (own_ != nullptr) XCloseDisplay(own_);
}

bool RawMotionX11::open(_XDisplay* toolkit_display, unsigned long window, bool want_raw) {
  toolkit_ = toolkit_display;
  window_ = window;
  own_ = XOpenDisplay(DisplayString(toolkit_display));
  if (own_ == nullptr) return false;
  XSelectInput(own_, window_, FocusChangeMask);
  int event_base = 0;
  int error_base = 0;
  const bool xi = XQueryExtension(own_, "XInputExtension", &xi_opcode_, &event_base, &error_base);
  if (!xi) xi_opcode_ = -1;
  quiet_window_motion(true);
  if (want_raw && xi) {
    int major = 2;
    int minor = 1;
    if (XIQueryVersion(own_, &major, &minor) == Success && (major > 2 || (major == 2 && minor >= 1))) {
      // Devices come and go: their kinds are looked up again.
      unsigned char hierarchy_bits[XIMaskLen(XI_LASTEVENT)] = {};
      XISetMask(hierarchy_bits, XI_HierarchyChanged);
      XIEventMask mask;
      mask.deviceid = XIAllDevices;
      mask.mask_len = sizeof hierarchy_bits;
      mask.mask = hierarchy_bits;
      XISelectEvents(own_, DefaultRootWindow(own_), &mask, 1);
      note_button_events_of(toolkit_, xi_opcode_);
      raw_ = true;
    }
  }
  XSync(own_, False);
  return raw_;
}

// While the window asks for no pointer motion, the toolkit's own selections
// are kept aside, to be asked for again as they were.
void RawMotionX11::quiet_window_motion(bool quiet) {
  if (toolkit_ == nullptr || quiet == window_quiet_) return;
  if (quiet) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(toolkit_, window_, &attributes) == 0) return;
    window_core_mask_ = attributes.your_event_mask;
    XSelectInput(toolkit_, window_, window_core_mask_ & ~window_motion_masks);
    window_xi_mask_.clear();
    if (xi_opcode_ >= 0) {
      int count = 0;
      XIEventMask* masks = XIGetSelectedEvents(toolkit_, window_, &count);
      for (int i = 0; masks != nullptr && i < count; ++i) {
        if (masks[i].deviceid != XIAllMasterDevices) continue;
        window_xi_mask_.assign(masks[i].mask, masks[i].mask + masks[i].mask_len);
        std::vector<unsigned char> quieter = window_xi_mask_;
        if (XI_Motion < static_cast<int>(quieter.size()) * 8) XIClearMask(quieter.data(), XI_Motion);
        XIEventMask mask;
        mask.deviceid = XIAllMasterDevices;
        mask.mask_len = static_cast<int>(quieter.size());
        mask.mask = quieter.data();
        XISelectEvents(toolkit_, window_, &mask, 1);
      }
      if (masks != nullptr) XFree(masks);
    }
  } else {
    XSelectInput(toolkit_, window_, window_core_mask_);
    if (!window_xi_mask_.empty()) {
      XIEventMask mask;
      mask.deviceid = XIAllMasterDevices;
      mask.mask_len = static_cast<int>(window_xi_mask_.size());
      mask.mask = window_xi_mask_.data();
      XISelectEvents(toolkit_, window_, &mask, 1);
    }
  }
  XFlush(toolkit_);
  window_quiet_ = quiet;
}

void RawMotionX11::select_raw(bool on) {
  unsigned char raw_bits[XIMaskLen(XI_LASTEVENT)] = {};
  // Raw motion of the master pointers, delivered whoever holds a grab; an
  // empty mask asks for nothing.
  if (on) XISetMask(raw_bits, XI_RawMotion);
  XIEventMask mask;
  mask.deviceid = XIAllMasterDevices;
  mask.mask_len = sizeof raw_bits;
  mask.mask = raw_bits;
  XISelectEvents(own_, DefaultRootWindow(own_), &mask, 1);
  XFlush(own_);
  raw_selected_ = on;
  note_button_events(on);
  // Movements from before are no aiming, nor are those still on their way
  // when it ends.
  pending_.clear();
}

void RawMotionX11::poll() {
  if (own_ == nullptr) return;
  // From the first poll on, the toolkit reads the window's events.
  quiet_window_motion(false);
  while (XPending(own_) > 0) {
    XEvent event;
    XNextEvent(own_, &event);
    handle(event);
  }
  update_grab();
}

void RawMotionX11::handle(XEvent& event) {
  if (event.type == FocusIn || event.type == FocusOut) {
    // Moves of the focus inside the window are no change of focus. Every
    // other is, whatever its kind: with the focus following the pointer
    // (no window manager) the window hears of it only as Pointer,
    // PointerRoot or None, and a keyboard grab by another program (a screen
    // locker) sends the keys elsewhere as surely.
    if (event.xfocus.detail == NotifyInferior) return;
    focused_ = event.type == FocusIn;
    // Movements made while away are no aiming.
    if (!focused_) pending_.clear();
    return;
  }
  if (event.type != GenericEvent || event.xcookie.extension != xi_opcode_) return;
  if (!XGetEventData(own_, &event.xcookie)) return;
  if (event.xcookie.evtype == XI_RawMotion) {
    add_raw_motion(event.xcookie.data);
  } else if (event.xcookie.evtype == XI_HierarchyChanged) {
    relative_devices_.clear();
  }
  XFreeEventData(own_, &event.xcookie);
}

void RawMotionX11::add_raw_motion(const void* raw_event) {
  const auto& raw = *static_cast<const XIRawEvent*>(raw_event);
  if (!raw_selected_ || !focused_ || !relative_device(raw.sourceid)) return;
  // The values after the server's acceleration: the pointer's own pixels.
  double delta[2] = {0.0, 0.0};
  const double* value = raw.valuators.values;
  for (int axis = 0; axis < raw.valuators.mask_len * 8; ++axis) {
    if (!XIMaskIsSet(raw.valuators.mask, axis)) continue;
    if (axis < 2) delta[axis] = *value;
    ++value;
  }
  if (delta[0] == 0.0 && delta[1] == 0.0) return;
  if (pending_.size() == max_pending) pending_.pop_front();
  pending_.push_back({delta[0], delta[1], static_cast<std::uint32_t>(raw.time)});
}

// A device that reports positions (a tablet, a touch screen, or the
// compositor's absolute pointer under Xwayland) gives raw values that are no
// movement; only devices that report movements count.
bool RawMotionX11::relative_device(int device) {
  const auto known = relative_devices_.find(device);
  if (known != relative_devices_.end()) return known->second;
  bool relative = false;
  int count = 0;
  // A device unplugged meanwhile is an error, not a reason to end the game.
  XSync(own_, False);
  const auto previous_handler = XSetErrorHandler(ignore_error);
  XIDeviceInfo* info = XIQueryDevice(own_, device, &count);
  XSync(own_, False);
  XSetErrorHandler(previous_handler);
  if (info != nullptr) {
    for (int i = 0; i < info->num_classes; ++i) {
      const XIAnyClassInfo* any = info->classes[i];
      if (any->type != XIValuatorClass) continue;
      const auto* valuator = reinterpret_cast<const XIValuatorClassInfo*>(any);
      if (valuator->number == 0) relative = valuator->mode == XIModeRelative;
    }
    XIFreeDeviceInfo(info);
  }
  relative_devices_[device] = relative;
  return relative;
}

void RawMotionX11::take(std::vector<PointerMotion>& out) {
  poll();
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

void RawMotionX11::take_until(std::uint32_t time, std::vector<PointerMotion>& out) {
  if (own_ == nullptr) return;
  // The server sent every movement made before the button event before it
  // sent the event itself: after a round trip they have all arrived.
  XSync(own_, False);
  poll();
  while (!pending_.empty() && at_or_before(pending_.front().time, time)) {
    out.push_back(pending_.front());
    pending_.pop_front();
  }
}

bool RawMotionX11::button_time(int button, bool down, std::uint32_t& time) {
  std::deque<Button_Event>& events = button_times().events;
  // Events noted before this one and never handled (none should be) go with
  // it; an event that was not noted leaves the later ones for their own.
  const auto found = std::find_if(events.begin(), events.end(),
                                  [&](const Button_Event& e) { return e.button == button && e.down == down; });
  if (found == events.end()) return false;
  time = found->time;
  events.erase(events.begin(), found + 1);
  return true;
}

void RawMotionX11::stop_raw() {
  raw_ = false;
  pending_.clear();
  update_grab();
}

void RawMotionX11::confine(bool on) {
  wanted_ = on;
  update_grab();
}

void RawMotionX11::update_grab() {
  if (own_ != nullptr && (wanted_ && raw_) != raw_selected_) select_raw(wanted_ && raw_);
  if (toolkit_ == nullptr) return;
  // Aiming by position needs no hold: the pointer is pulled back after every
  // move. And a confined pointer that the server moves (a window shrinking
  // around it) would read there as a turn of the aim.
  const bool want = wanted_ && focused_ && raw_;
  if (want == grabbed_) return;
  if (want) {
    // Owner events: the window's own events still reach the toolkit.
    constexpr unsigned int events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    grabbed_ = XGrabPointer(toolkit_, window_, True, events, GrabModeAsync, GrabModeAsync, window_,
                            None, CurrentTime) == GrabSuccess;
  } else {
    XUngrabPointer(toolkit_, CurrentTime);
    grabbed_ = false;
  }
  XFlush(toolkit_);
}

}  // namespace platform
