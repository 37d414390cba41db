package javax.microedition.lcdui;

// MIDP 2.0: applications do not extend Displayable directly, so it has no public constructor.
public abstract class Displayable {
    Displayable() {
    }
}
