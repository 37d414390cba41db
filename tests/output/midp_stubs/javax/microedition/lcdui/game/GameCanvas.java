package javax.microedition.lcdui.game;

import javax.microedition.lcdui.Canvas;
import javax.microedition.lcdui.Graphics;

// MIDP 2.0, with the members a generated GameCanvas source reaches.
public abstract class GameCanvas extends Canvas {
    protected GameCanvas(boolean suppressKeyEvents) {
    }

    public void paint(Graphics g) {
    }
}
